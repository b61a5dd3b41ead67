#pragma once

#include "text.h"

#include <QLabel>

// The welcome text, and from the first run on the generated names: a read-only, borderless text
// box that shows its text centred line by line, selectable with the mouse. Its content is kept as
// a Text, and laid out only while the box is shown: the first run hides it for good, and then it
// holds every generated name at no cost to the user interface.
class NamesTextBox final : public QLabel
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
    void showEvent(QShowEvent *event) override;

private:
    void layOut();

    mutable Text m_content;
    // Not null while the content is held as shown text, not yet converted into m_content.
    mutable QString m_shownText;
    // Whether what the box shows lags behind the content, which a hidden box does not lay out.
    bool m_shownStale = false;
};
