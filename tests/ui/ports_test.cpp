/*
 * Runs the Qt versions of the picture loader, file dialogs and message boxes against real files in
 * the test's temporary folder. A dialog call blocks until its dialog closes, so a test first arms
 * whenOpen and only then makes the call; the timer fires inside the dialog's own event loop, notes
 * what it shows and answers it. The values noted are compared once the call has returned.
 */
#include "kit/fakes/fake_ports.h"
#include "records/failure.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_file_dialogs.h"
#include "ui/qt_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The folder is shared by the tests here, so each file name has to be distinct.
QString tempPath(const char* name) {
    return QDir(QString::fromStdString(::testing::TempDir())).filePath(name);
}

// Runs `act` on the modal widget of type W that the next call opens, once it shows. Whatever else
// stays open too long is closed, so a test fails rather than hangs.
template <typename W>
void whenOpen(std::function<void(W*)> act) {
    // At one poll every 10 ms this waits about five seconds.
    constexpr int kPolls = 500;
    // On the heap because whenOpen returns before the dialog opens. What act captures by reference
    // must likewise live until the dialog call is over.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act, left = kPolls]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        auto* typed = qobject_cast<W*>(modal);
        if (!typed && --left > 0) return;
        // Stopped before act runs, since act may open another dialog whose event loop would fire
        // this timer again. The deletion is deferred because the lambda being run belongs to the
        // timer's connection.
        poll->stop();
        poll->deleteLater();
        if (typed) {
            act(typed);
        } else if (modal) {
            ADD_FAILURE() << "another modal widget stayed open: " << modal->metaObject()->className();
            // Closing it lets the blocked dialog call return, so the test can go on to its end.
            modal->close();
        }
    });
    poll->start(10);
}

TEST(QtPicturesTest, LoadsABitmapWithItsSize) {
    const QString path = tempPath("pictures_seven_by_five.bmp");
    ASSERT_TRUE(QImage(7, 5, QImage::Format_RGB32).save(path));
    const mrv::Picture picture = mrv::ui::QtPictures().load(path.toStdString());
    EXPECT_EQ(picture.path, path.toStdString());
    EXPECT_EQ(picture.width, 7);
    EXPECT_EQ(picture.height, 5);
    ASSERT_NE(mrv::ui::imageOf(picture), nullptr);
    EXPECT_EQ(mrv::ui::imageOf(picture)->size(), QSize(7, 5));
}

TEST(QtPicturesTest, FailsWithTheGamesTexts) {
    const QString text = tempPath("pictures_text.bmp");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture\r\n");
    // Closing flushes the text to disk before the loader opens the file.
    file.close();
    // The extension decides the format, as on the game's desktop.
    const QString png = tempPath("pictures_png_inside.bmp");
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(png, "PNG"));
    const std::string missing = tempPath("pictures_missing.bmp").toStdString();
    const QString folder = tempPath("pictures_folder.bmp");
    // The path exists and has the right extension but cannot be read as a file, so it must fail
    // like a missing one.
    QDir().mkpath(folder);

    const struct {
        std::string path;
        std::string failure;
    } cases[] = {
        {missing, "Cannot open file " + missing},
        {folder.toStdString(), "Cannot open file " + folder.toStdString()},
        {text.toStdString(), "Bitmap image is not valid"},
        {png.toStdString(), "Bitmap image is not valid"},
        {tempPath("pictures_notes.txt").toStdString(), "Unknown picture file extension (.txt)"},
        {"", "Unknown picture file extension (.)"},
    };
    // The .txt file is not created here, yet its failure names the extension and not the opening:
    // the extension is judged first. An empty path has an empty extension, hence the bare dot in
    // its text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            mrv::ui::QtPictures().load(c.path);
            ADD_FAILURE() << "loaded";
        } catch (const mrv::Failure& failure) {
            EXPECT_EQ(failure.what(), c.failure);
        }
    }
}

// A file whose header reads well loads; what is wrong further in is told, once, when it is first drawn.
TEST(QtPicturesTest, APictureBrokenPastItsHeaderFailsWhenFirstDrawn) {
    const QString path = tempPath("pictures_cut_in_palette.bmp");
    QImage indexed(6, 6, QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(256, qRgb(10, 20, 30)));
    indexed.fill(3);
    ASSERT_TRUE(indexed.save(path, "BMP"));
    QFile file(path);
    // Keeps the 14-byte file header, the 40-byte info header and 8 bytes of palette, which is two
    // of the 256 four-byte colours. The size can still be read, but not the pixels.
    ASSERT_TRUE(file.resize(14 + 40 + 8));
    std::vector<std::string> told;

    // The loader is a temporary, gone at the end of this statement, while the failure is told
    // later, when the picture is drawn. So told is declared before the picture and outlives it.
    const mrv::Picture picture = mrv::ui::QtPictures([&told](const std::string& text) {
                                     told.push_back(text);
                                 }).load(path.toStdString());
    EXPECT_EQ(picture.width, 6);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(mrv::ui::imageOf(picture), nullptr);
    // Asked twice on purpose: the second failure must not add a second message.
    EXPECT_EQ(mrv::ui::imageOf(picture), nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"Bitmap image is not valid"});
}

TEST(FileDialogFilterTest, GameFiltersBecomeQtNameFilters) {
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Bitmaps (*.bmp)|*.bmp", {"Bitmaps (*.bmp)"}},
        {"Mundos|*.mun|Todos (*.*)|*.*", {"Mundos (*.mun)", "Todos (*.*)"}},
        // The patterns after the bar are the ones that count, whatever the description says.
        {"Figuras (*.bmp)|*.bmp;*.jpg", {"Figuras (*.bmp *.jpg)"}},
        {"", {}},
    };
    // A filter is a row of description and pattern pairs split by bars. Patterns already in the
    // description are replaced, not doubled, and the semicolon between patterns becomes a space.
    for (const auto& c : cases) {
        EXPECT_EQ(mrv::ui::nameFilters(c.filter), c.expected) << c.filter;
    }
}

// Each test gets a fresh request and an empty file to choose. Members are set up in the order
// declared, so folder must stay above existing and request, which are built from it.
class QtFileDialogsTest : public ::testing::Test {
  protected:
    QtFileDialogsTest() {
        QFile file(existing);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }

    const QDir folder{QString::fromStdString(::testing::TempDir())};
    const QString existing = folder.filePath("dialog_existing.mun");
    // The filter number counts from one: 2 selects the Mundos pair.
    mrv::FileDialogRequest request{"Criaturas|*.cri|Mundos|*.mun", 2, folder.path().toStdString(), "",
                                   "Abrir"};
    mrv::ui::QtFileDialogs dialogs;
};

TEST_F(QtFileDialogsTest, OpenHonoursTheRequestAndGivesTheChoice) {
    using Open = std::optional<std::string> (mrv::ui::QtFileDialogs::*)(const mrv::FileDialogRequest&);
    for (const Open open : {&mrv::ui::QtFileDialogs::openFile, &mrv::ui::QtFileDialogs::openPicture}) {
        // The round before left a file name here, and this part needs a request without one.
        request.fileName.clear();
        QString filterShown;
        QString folderShown;
        whenOpen<QFileDialog>([&](QFileDialog* dialog) {
            filterShown = dialog->selectedNameFilter();
            folderShown = dialog->directory().path();
            dialog->reject();
        });
        EXPECT_EQ((dialogs.*open)(request), std::nullopt);
        EXPECT_EQ(filterShown, "Mundos (*.mun)");
        EXPECT_EQ(folderShown, folder.path());

        request.fileName = "dialog_existing.mun";
        // QFileDialog makes accept protected, but it is public in QDialog. The call is virtual, so
        // the file dialog's own checks still run.
        whenOpen<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        EXPECT_EQ((dialogs.*open)(request), existing.toStdString());
    }
}

TEST_F(QtFileDialogsTest, FolderDialogShowsFoldersOnlyAndGivesTheFolderChosen) {
    QString folderShown;
    bool foldersOnly = false;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        folderShown = dialog->directory().path();
        foldersOnly = dialog->fileMode() == QFileDialog::Directory;
        dialog->reject();
    });
    EXPECT_EQ(dialogs.openFolder(request), std::nullopt);
    EXPECT_EQ(folderShown, folder.path());
    EXPECT_TRUE(foldersOnly);

    whenOpen<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    // Comparing as QDir ignores differences in spelling such as a trailing slash, and value_or
    // keeps a missing answer from throwing.
    EXPECT_EQ(QDir(QString::fromStdString(dialogs.openFolder(request).value_or(""))), folder);
}

TEST_F(QtFileDialogsTest, SaveAsksBeforeOverwriting) {
    request.fileName = "dialog_existing.mun";
    bool asked = false;
    bool openAfterNo = false;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        // Armed before accept, because accept itself opens the overwrite question and does not
        // return until it is answered.
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
        // Answering No has to lead back to the file dialog, not end it, so the test must then
        // reject it to let saveFile return.
        openAfterNo = dialog->isVisible();
        dialog->reject();
    });
    EXPECT_EQ(dialogs.saveFile(request), std::nullopt);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(openAfterNo);

    request.fileName = "dialog_new.mun";
    // A file left by an earlier run would bring up the overwrite question, which nothing here
    // answers.
    QFile::remove(folder.filePath("dialog_new.mun"));
    whenOpen<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    EXPECT_EQ(dialogs.saveFile(request), folder.filePath("dialog_new.mun").toStdString());
}

TEST_F(QtFileDialogsTest, SaveOffersANameInTheFolderNeverAPath) {
    request.fileName = "../dialog/new.mun";
    whenOpen<QFileDialog>([](QFileDialog* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    // Each slash becomes an underscore, so the two dots are only part of a name and the file stays
    // in the folder.
    EXPECT_EQ(dialogs.saveFile(request), folder.filePath(".._dialog_new.mun").toStdString());
}

TEST(QtDialogsTest, BoxesCarryTheProgramsTitleAndConfirmationsTheirAnswer) {
    mrv::ui::QtDialogs dialogs("Morvelo III");
    const struct {
        QMessageBox::StandardButton press;
        bool answer;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& c : cases) {
        QString title;
        QString text;
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->button(c.press)->click();
        });
        EXPECT_EQ(dialogs.confirm("Salvar a criatura?"), c.answer);
        EXPECT_EQ(title, "Morvelo III");
        EXPECT_EQ(text, "Salvar a criatura?");
    }

    // Starts as no icon, so the check below also fails if no box was ever shown.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        box->accept();
    });
    dialogs.error("Cannot open file x.bmp");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
