#pragma once

#include "text.h"

#include <QWidget>

// A read-only, borderless text box that shows its content centred line by line. Its content is
// kept as a Text and only converted when painted: once hidden it can hold every generated name
// at no cost to the user interface.
class NamesTextBox final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NamesTextBox)
    Q_PROPERTY(QString text READ text)

public:
    explicit NamesTextBox(QWidget *parent = nullptr);

    [[nodiscard]] const Text &content() const { return m_content; }
    void setContent(Text content);
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Text m_content;
};
