#pragma once

#include <QString>

// The texts of the about box and of the naming-tips box, and the program's homepage, which the
// about box names and "程序主页" opens.
[[nodiscard]] QString programHomepage();
[[nodiscard]] QString aboutText();
[[nodiscard]] QString namingTipsTitle();
[[nodiscard]] QString namingTipsText();
