#pragma once

#include <QString>

// The texts of the about box and of the naming-tips box.
[[nodiscard]] QString aboutText();
[[nodiscard]] QString namingTipsTitle();
[[nodiscard]] QString namingTipsText();
