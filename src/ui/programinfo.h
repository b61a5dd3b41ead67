#pragma once

#include <QString>

// Who makes the program and where to find it: the one place these details live.
namespace ProgramInfo {

// The project's homepage, opened by "程序主页" and shown in the about box.
QString homepage();
// The maker's contact number and forum account; "暂无" until the project has real ones.
QString contactNumber();
QString forumAccount();

} // namespace ProgramInfo
