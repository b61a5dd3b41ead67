#include "windowtitles.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString modifiedMark = u"[*]"_s;
const QString literalModifiedMark = u"[*][*]"_s;

} // namespace

QString WindowTitles::program()
{
    return u"QuenloNamrix"_s;
}

QString WindowTitles::analysing(const QString &name)
{
    return u"正在分析 - ["_s + name + u"]"_s;
}

QString WindowTitles::resultPrefix()
{
    return program() + u" - 分析结果 - "_s;
}

QString WindowTitles::result(const QString &name)
{
    return resultPrefix() + u"["_s + name + u"]"_s;
}

void WindowTitles::setShown(QWidget &window, const QString &title)
{
    // Qt shows a doubled mark as one literal "[*]"; "[*]" cannot overlap itself, so doubling
    // every occurrence is exact.
    window.setWindowTitle(QString(title).replace(modifiedMark, literalModifiedMark));
}

QString WindowTitles::shown(const QWidget &window)
{
    return window.windowTitle().replace(literalModifiedMark, modifiedMark);
}
