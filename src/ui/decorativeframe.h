#pragma once

#include <QFrame>

// A frame drawn only for the eye. Screen readers skip it: it has no role in the accessibility
// tree, where a plain frame would be announced as an empty object.
class DecorativeFrame final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecorativeFrame)

public:
    explicit DecorativeFrame(QWidget *parent = nullptr);
};
