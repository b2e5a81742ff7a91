// Qt's file dialogs under a Russian system: their texts come from Qt's catalogue and the MIME
// database in the system's language, though the window's numbers keep the C locale.
#include "mainwindow/qt_translations.h"
#include "mainwindow/widgets/qt_desktop.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace lmv::mainwindow {
namespace {

// The system locale is read when the application starts, before any test runs.
const bool russianSystem = [] {
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    ::setenv("LANG", "ru_RU.UTF-8", 1);
    return true;
}();

// What the open dialog's list says of one entry: its type column.
QString TypeShown(QFileDialog& dialog, const QString& path)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return QStringLiteral("no model");
    const QModelIndex entry = model->index(path);
    QString type;
    const bool shown = QTest::qWaitFor(
        [&] {
            type = model->data(entry.siblingAtColumn(2)).toString();
            return !type.isEmpty();
        },
        5000);
    return shown ? type : QStringLiteral("nothing shown");
}

TEST(QtDialogLanguageTest, TheFileDialogTellsTypesInTheSystemsLanguage)
{
    ASSERT_TRUE(russianSystem);
    ASSERT_EQ(QLocale::system().language(), QLocale::Russian);
    ASSERT_TRUE(InstallQtTranslations(*qApp));
    QLocale::setDefault(QLocale::c());  // as the window sets it for its numbers
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("a.lmv"));
    QFile file(record);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x01\x02", 2);
    file.close();

    TQtDesktop desktop;
    QString type;
    QString cancel;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        dialog->setViewMode(QFileDialog::Detail);
        type = TypeShown(*dialog, record);
        dialog->reject();
    });
    poll.start(10);
    common::TFileDialogRequest request;
    request.folder = folder.path();
    EXPECT_TRUE(desktop.OpenFileNames(request, false).isEmpty());
    EXPECT_EQ(type, QStringLiteral("Неизвестно"));
    EXPECT_EQ(QLocale(), QLocale::c()) << "the window's numbers keep their locale";
}

}
}
