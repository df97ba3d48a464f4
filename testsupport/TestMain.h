/*
 * Supplies main() for a test program: it prepares the environment, creates the application object
 * and the test object, and returns the result of QTest::qExec() as the exit code.
 */
#pragma once

// KV_TEST_MAIN(TestClass): like QTEST_MAIN, but the process first moves into
// its own isolated home, config, data and runtime folders.
// KV_TEST_MAIN_CORE / KV_TEST_MAIN_GUI pick the application class.

#include "testsupport/IsolatedEnvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtTest>

#include <memory>

// The order matters: a GUI application reads QT_QPA_PLATFORM when it is constructed, so the
// variable is set before that, and only if empty, so that a platform given from outside wins. The
// isolation is created before the application and, as locals go in reverse order, destroyed after
// it.
#define KV_TEST_MAIN_WITH(AppClass, TestObject)                                      \
    int main(int argc, char** argv)                                                  \
    {                                                                                \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                          \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                 \
        auto isolation = std::make_unique<testsupport::IsolatedEnvironment>();       \
        AppClass app(argc, argv);                                                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                     \
        TestObject tc;                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                   \
        return QTest::qExec(&tc, argc, argv);                                        \
    }

#define KV_TEST_MAIN(TestObject) KV_TEST_MAIN_WITH(QApplication, TestObject)
#define KV_TEST_MAIN_GUI(TestObject) KV_TEST_MAIN_WITH(QGuiApplication, TestObject)
#define KV_TEST_MAIN_CORE(TestObject) KV_TEST_MAIN_WITH(QCoreApplication, TestObject)
