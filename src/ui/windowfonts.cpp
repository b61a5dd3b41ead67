#include "windowfonts.h"

#include <QFontDatabase>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Only installed families are named: for each one missing, Qt would ask fontconfig for its
// fallbacks before the first paint, and the answer would not change what is drawn. The list of
// installed families is read once; the program installs no fonts of its own.
QStringList installedOf(const QStringList &preferred)
{
    static const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString &family : preferred) {
        if (installed.contains(family, Qt::CaseInsensitive))
            families.append(family);
    }
    return families;
}

QStringList simplifiedChineseFamilies()
{
    return installedOf({u"Noto Sans CJK SC"_s, u"Source Han Sans SC"_s, u"WenQuanYi Micro Hei"_s,
                        u"WenQuanYi Zen Hei"_s});
}

} // namespace

QFont windowFont(const QFont &base)
{
    QFont font = base;
    font.setFamilies(QStringList{base.family()} + simplifiedChineseFamilies());
    font.setPixelSize(12);
    return font;
}

QFont welcomeFont()
{
    QFont font;
    const QStringList families =
        installedOf({u"幼圆"_s, u"YouYuan"_s}) + simplifiedChineseFamilies();
    if (!families.isEmpty())
        font.setFamilies(families);
    font.setPixelSize(21);
    font.setBold(true);
    // Chooses the regular face, which Qt then draws emboldened, as the weight asked is bold.
    font.setStyleName(u"Regular"_s);
    return font;
}
