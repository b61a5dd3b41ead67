#include "toolkittranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The standard dialogs speak Chinese like every caption of the program, whatever the locale.
class ToolkitTranslationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void standardDialogs_speakChinese();
};

void ToolkitTranslationTest::initTestCase()
{
    // The tests run under whatever locale the machine has; the program loads Chinese regardless.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString translation =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_zh_CN.qm"_s;
    if (!QFileInfo::exists(translation))
        QSKIP("Qt's Chinese translation is not installed (Debian package qt6-translations-l10n)");
    QVERIFY(loadToolkitTranslation(*qApp));
}

void ToolkitTranslationTest::standardDialogs_speakChinese()
{
    QMessageBox message(QMessageBox::Information, u"QuenloNamrix"_s, u"提示"_s, QMessageBox::Ok);
    const QString ok = message.button(QMessageBox::Ok)->text();
    QVERIFY2(!ok.contains(u"OK"_s, Qt::CaseInsensitive), qPrintable(ok));

    // Qt's own dialog, as on desktops without a platform file dialog.
    QFileDialog save(nullptr, u"QuenloNamrix"_s);
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    auto *buttons = save.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    const QString accept = buttons->button(QDialogButtonBox::Save)
                               ? buttons->button(QDialogButtonBox::Save)->text()
                               : buttons->buttons().constFirst()->text();
    QVERIFY2(!accept.contains(u"Save"_s, Qt::CaseInsensitive), qPrintable(accept));
    const QString cancel = buttons->button(QDialogButtonBox::Cancel)->text();
    QVERIFY2(!cancel.contains(u"Cancel"_s, Qt::CaseInsensitive), qPrintable(cancel));
}

QTEST_MAIN(ToolkitTranslationTest)
#include "tst_toolkittranslation.moc"
