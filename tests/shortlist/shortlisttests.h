#pragma once

#include <QObject>

#include <memory>

// The test classes of shortlist_test, one per area, all run by main.cpp.
std::unique_ptr<QObject> makeShortlistFileTest();
std::unique_ptr<QObject> makeShortlistStoreTest();
std::unique_ptr<QObject> makeShortlistSharingTest();
std::unique_ptr<QObject> makeShortlistExportTest();
// Its tests run each in a copy of the test program that can prove them (see testcopies.h).
std::unique_ptr<QObject> makeShortlistFailuresTest();
