/*
 * Checks the button texts of Qt's message boxes and file dialogs while the Portuguese translations
 * exist and after they are gone. Each helper builds a new box or dialog, so its texts come from
 * the translations in force at that moment.
 */
#include "ui/portuguese.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

QStringList buttonTexts(const QDialogButtonBox* buttons) {
    QStringList texts;
    // Drops the ampersand that marks a button's shortcut key, which can differ by platform.
    for (const QAbstractButton* button : buttons->buttons()) texts << button->text().remove(QLatin1Char('&'));
    // Button order depends on the platform's style, so the expected lists are sorted too.
    texts.sort();
    return texts;
}

QStringList messageBoxButtons() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Morvelo III"), QStringLiteral("Sair?"),
                    QMessageBox::Yes | QMessageBox::No);
    return buttonTexts(box.findChild<QDialogButtonBox*>());
}

QStringList fileDialogButtons(QFileDialog::AcceptMode mode) {
    QFileDialog dialog;
    // A native dialog would have no Qt button box to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    return buttonTexts(dialog.findChild<QDialogButtonBox*>());
}

// The boxes and file dialogs the game shows, in Portuguese for as long as the translations live and
// in Qt's own English again afterwards.
TEST(PortugueseTranslationsTest, TheStandardBoxesAndFileDialogsSpeakPortuguese) {
    {
        const mrv::ui::PortugueseTranslations portuguese;
        ASSERT_TRUE(portuguese.loaded()) << "Qt's translations are not installed (qt6-translations-l10n)";

        EXPECT_EQ(messageBoxButtons(), (QStringList{QStringLiteral("Não"), QStringLiteral("Sim")}));
        EXPECT_EQ(fileDialogButtons(QFileDialog::AcceptOpen),
                  (QStringList{QStringLiteral("Abrir"), QStringLiteral("Cancelar")}));
        EXPECT_EQ(fileDialogButtons(QFileDialog::AcceptSave),
                  (QStringList{QStringLiteral("Cancelar"), QStringLiteral("Salvar")}));
    }
    // The inner block has ended, and the translations with it.
    EXPECT_EQ(messageBoxButtons(), (QStringList{QStringLiteral("No"), QStringLiteral("Yes")}));
}

}  // namespace
