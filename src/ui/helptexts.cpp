#include "helptexts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The maker's contact number and forum account: "暂无" until the project has real ones.
const QString contactNumber = u"暂无"_s;
const QString forumAccount = u"暂无"_s;

// One empty line between two lines, none after the last.
QString joinWithEmptyLines(const QStringList &lines)
{
    return lines.join(u"\r\n\r\n"_s);
}

} // namespace

QString programHomepage()
{
    return u"https://github.com/quenlo/namrix"_s;
}

QString aboutText()
{
    return joinWithEmptyLines({
        u"============= Namrix ============="_s,
        u"Quenlo工作室设计制作"_s,
        u"个人主页;"_s + programHomepage(),
        u"联系方式;腾讯QQ"_s + contactNumber,
        u"论坛账号;"_s + forumAccount,
        u"特别提示;本软件所生成的名字仅供参考"_s,
        u"欢迎提出您宝贵的意见和建议,感谢使用"_s,
        u"============= 欢迎使用 ============="_s,
    });
}

QString namingTipsTitle()
{
    return u"取名时应注意的其他问题"_s;
}

QString namingTipsText()
{
    return joinWithEmptyLines({
        u"给小宝宝取名时，应注意以下几点： "_s,
        u"名字是否适合于他一生中的每一个时期? "_s,
        u"名字的写法和发音是否清楚明白? "_s,
        u"这个名字同姓以及中间名放在一起时，发音是否正常? "_s,
        u"你对从它可能产生的联想是否感到高兴? "_s,
        u"孩子是否可能因为你起的名字而被取笑? "_s,
    });
}
