#pragma once

#include <QObject>

#include <memory>

// The test classes of insight_test, one per area, all run by main.cpp.
std::unique_ptr<QObject> makeNameReadingTest();
std::unique_ptr<QObject> makeKangxiStrokesTest();
std::unique_ptr<QObject> makeStandardStrokesTest();
std::unique_ptr<QObject> makeFiveGridsTest();
std::unique_ptr<QObject> makeNameInsightTest();
std::unique_ptr<QObject> makeInsightDataTest();
std::unique_ptr<QObject> makeSurnameEchoTest();
