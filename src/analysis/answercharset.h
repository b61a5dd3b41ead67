#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The charset an answer declares for itself, lower-cased and unquoted: the charset parameter of
// its Content-Type header, or else the first <meta> near the top of the page that names one
// (<meta charset=...> or <meta http-equiv="Content-Type" content="...; charset=...">).
// Empty when the answer declares none.
[[nodiscard]] QByteArray declaredCharset(QByteArrayView body, QByteArrayView contentTypeHeader);
