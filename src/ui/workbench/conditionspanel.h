#pragma once

#include "nameconditions.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Everything the conditions panel holds, as the workbench remembers it between runs: the
// conditions, and also what they do not say while another choice hides it (the books ticked while
// the source is 字库).
struct ConditionsValues
{
    NameConditions conditions; // books: those ticked, whatever the source
    bool fromClassics = false;
    int wanted = 30;

    friend bool operator==(const ConditionsValues &, const ConditionsValues &) = default;
};

// The workbench's conditions: what a parent asks of the names, each field with a place beside it
// for what is wrong with it. Enter in any field asks for names, as the button does.
class ConditionsPanel final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConditionsPanel)

public:
    explicit ConditionsPanel(QWidget *parent = nullptr);

    [[nodiscard]] NameConditions conditions() const;
    // Whether the names are to come from the classics (then from the books ticked, which may be
    // none: a problem to show).
    [[nodiscard]] bool fromClassics() const;
    [[nodiscard]] int wantedCount() const;
    [[nodiscard]] ConditionsValues values() const;
    // Sets every field; a value out of its field's range leaves that field as it was.
    void setValues(const ConditionsValues &values);
    // Shows each problem beside its field, and clears the fields that have none; the problems of
    // the conditions together go under the button.
    void showProblems(const QList<ConditionProblem> &problems);
    // The first field that has a problem, for the focus; none when all are fine.
    [[nodiscard]] QWidget *firstFieldWithProblem() const;
    // Where the focus starts: the surname, which a parent most often types first.
    [[nodiscard]] QWidget *firstField() const;
    [[nodiscard]] QWidget *lastField() const;

Q_SIGNALS:
    void generateRequested();

private:
    QLabel *addProblemLabel(const QString &name);
    void updateGenerationPlaces();

    QRadioButton *m_fromPools = nullptr;
    QRadioButton *m_fromClassics = nullptr;
    QList<QCheckBox *> m_books; // in the order of allClassicBooks
    QLabel *m_sourceProblem = nullptr;
    QLineEdit *m_surname = nullptr;
    QComboBox *m_gender = nullptr;
    QComboBox *m_length = nullptr;
    QLineEdit *m_generation = nullptr;
    QComboBox *m_generationPlace = nullptr;
    QLineEdit *m_excluded = nullptr;
    QCheckBox *m_avoidHomophones = nullptr;
    QCheckBox *m_avoidNearHomophones = nullptr;
    QCheckBox *m_avoidBadGrids = nullptr;
    QCheckBox *m_avoidSameTones = nullptr;
    QCheckBox *m_avoidRepeats = nullptr;
    QCheckBox *m_onlyStandard = nullptr;
    QCheckBox *m_includeUnreviewed = nullptr;
    QSpinBox *m_maxStrokes = nullptr;
    QSpinBox *m_wanted = nullptr;
    QPushButton *m_generate = nullptr;
    QLabel *m_surnameProblem = nullptr;
    QLabel *m_generationProblem = nullptr;
    QLabel *m_excludedProblem = nullptr;
    QLabel *m_wholeProblem = nullptr;
};
