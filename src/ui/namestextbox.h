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

    [[nodiscard]] const Text &content() const;
    void setContent(Text content);
    // Shows a text given as a QString and converts it to a Text only when content() is asked
    // for: the first window then shows its welcome text without loading a GB18030 converter.
    void setShownText(QString text);
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable Text m_content;
    // Not null while the content is held as shown text, not yet converted into m_content.
    mutable QString m_shownText;
};
