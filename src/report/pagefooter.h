#pragma once

#include <QFont>
#include <QString>

// What the foot of each printed page says, so that a sheet that falls out of the pile finds its
// place again: 第 2 页，共 4 页.
[[nodiscard]] QString pageFooter(int page, int pageCount);
[[nodiscard]] QFont pageFooterFont(const QString &family);
