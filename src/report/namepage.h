#pragma once

#include "reportname.h"

#include <QTextCursor>

// One name's page, written at the cursor from a new page on: the name large with its pinyin, then
// 寓意, 出处, the characters' meanings and strokes, 五格, 三才, 提示 and 备注, each section left
// out when there is nothing to say in it. Everything is inserted as plain text, never read as
// markup.
void writeNamePage(QTextCursor &cursor, const ReportName &name);
