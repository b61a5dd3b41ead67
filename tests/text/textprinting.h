#pragma once

#include "text.h"
#include "textcodec.h"

#include <QTest>

// Lets QCOMPARE show a Text that differs both as characters and as the bytes it holds, since the
// bytes are what the program keeps.
inline char *toString(const Text &text)
{
    const QString shown = toQString(text) + QStringLiteral(" [") +
                          QString::fromLatin1(text.toBytes().toHex(' ')) + QLatin1Char(']');
    return QTest::toString(shown);
}
