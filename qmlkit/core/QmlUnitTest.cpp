/*
 * Defines the global QmlUnitTest holder, which starts out empty.
 */
#include "qmlkit/core/QmlUnitTest.h"

QmlCpp::Singleton<QmlUnitTest> qmlUnitTests;

QmlUnitTest::QmlUnitTest(QObject* parent)
    : QObject(parent)
{
}
