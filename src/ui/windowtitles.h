#pragma once

#include <QString>

class QWidget;

// The titles the windows show, their fixed parts named once.
namespace WindowTitles {

// The main window's own title, shown whenever no analysis is under way.
[[nodiscard]] QString program();
// While the site is asked about `name`.
[[nodiscard]] QString analysing(const QString &name);
// While the result window shows the analysis of `name`: resultPrefix() + "[" + name + "]".
[[nodiscard]] QString result(const QString &name);
[[nodiscard]] QString resultPrefix();

// Qt reads "[*]" in a title as the place of the "modified" mark and drops it, so a name such as
// "*" would lose its brackets. These set and read a title that is shown exactly as given.
void setShown(QWidget &window, const QString &title);
[[nodiscard]] QString shown(const QWidget &window);

} // namespace WindowTitles
