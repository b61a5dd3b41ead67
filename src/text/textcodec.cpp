#include "textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr auto codecName = "GB18030";

// Stateless converters carry nothing from one call to the next, so one per thread serves all.
QStringDecoder &decoder()
{
    thread_local QStringDecoder instance(codecName, QStringConverter::Flag::Stateless);
    return instance;
}

QStringEncoder &encoder()
{
    thread_local QStringEncoder instance(codecName, QStringConverter::Flag::Stateless);
    return instance;
}

} // namespace

QString toQString(const Text &text)
{
    return toQString(QByteArrayView(text.toBytes()));
}

QString toQString(QByteArrayView textBytes)
{
    return decoder().decode(textBytes);
}

Text toText(QStringView string)
{
    const QByteArray bytes = encoder().encode(string);
    return Text::fromBytes(bytes);
}
