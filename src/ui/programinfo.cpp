/*
 * Each function returns a fixed string for the program's homepage, contact number or forum
 * account.
 */
#include "programinfo.h"

using namespace Qt::StringLiterals;

QString ProgramInfo::homepage()
{
    return u"https://github.com/quenlo/namrix"_s;
}

QString ProgramInfo::contactNumber()
{
    return u"暂无"_s;
}

QString ProgramInfo::forumAccount()
{
    return u"暂无"_s;
}
