#pragma once

#include "shortlistentry.h"

#include <QDialog>
#include <QImage>

class UserDialogs;

// Two to four names of the shortlist side by side, a column each: reading, 寓意, each character's
// meaning and strokes, the five grids with a word on what they are worth, 三才, warnings and
// registration notes, and where a name from the classics comes from. "保存为图片…" saves the
// comparison as a picture to send to the family's phones.
class ComparisonWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ComparisonWindow)

public:
    static constexpr int minNames = 2;
    static constexpr int maxNames = 4;
    // The picture's width in pixels: a phone's screen, across.
    static constexpr int pictureWidth = 1080;

    ComparisonWindow(const QList<ShortlistEntry> &names, UserDialogs &dialogs, QWidget *parent);

    // The comparison as a picture pictureWidth pixels wide, as tall as it needs, in the window's
    // face at a size a phone shows well.
    [[nodiscard]] QImage picture() const;

private:
    void savePicture();

    QList<ShortlistEntry> m_names;
    UserDialogs &m_dialogs;
};
