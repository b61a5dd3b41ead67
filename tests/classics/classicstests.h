#pragma once

#include <QObject>

#include <memory>

// The test classes of classics_test, one per area, all run by main.cpp.
std::unique_ptr<QObject> makeClassicClausesTest();
std::unique_ptr<QObject> makeClassicNamesTest();
std::unique_ptr<QObject> makeClassicCharactersTest();
std::unique_ptr<QObject> makeReviewedClassicsTest();
