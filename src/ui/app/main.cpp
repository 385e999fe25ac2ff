// The start routine: refuses a second copy, finds the templates, loads the first one,
// and shows frmMain until its unload sequence ends the program.
//
// Options for scripted runs (not for users): --screenshot PATH saves the main window
// as a PNG once it is shown (and each further tab as <name>-tab<N>.png) and closes it;
// --help-screenshot PATH does the same for the help window.
#include "app/error_report.h"
#include "app/frm_main.h"
#include "app/program.h"
#include "app/qt_user_interface.h"
#include "app/single_instance.h"
#include "app/start_routine.h"
#include "pagegen/page_memory.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

namespace {
QString optionValue(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

void saveShot(QWidget* window, const QString& path)
{
    if (!window)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!window->grab().save(path))
        qWarning("could not save %s", qPrintable(path));
}

// Grabs the window after the event loop has laid it out and painted it once.
void scheduleScreenshots(frmMain& main, const QString& mainShot, const QString& helpShot)
{
    if (mainShot.isEmpty() && helpShot.isEmpty())
        return;
    QTimer::singleShot(700, &main, [&main, mainShot, helpShot] {
        if (!mainShot.isEmpty()) {
            saveShot(&main, mainShot);
            // The other tabs go beside it, as <name>-tab<N>.png.
            const QFileInfo file(mainShot);
            for (int tab = 1; tab < main.SSTab1->count(); ++tab) {
                main.SSTab1->setCurrentIndex(tab);
                saveShot(&main,
                         file.dir().filePath(
                             QStringLiteral("%1-tab%2.png").arg(file.completeBaseName()).arg(tab)));
            }
            main.SSTab1->setCurrentIndex(0);
        }
        if (!helpShot.isEmpty()) {
            QTimer::singleShot(700, &main, [helpShot] {
                QWidget* help = QApplication::activeModalWidget();
                saveShot(help, helpShot);
                if (help)
                    help->close();
            });
            main.openHelp();
        }
        main.close();
    });
}
} // namespace

int main(int argc, char** argv)
{
    const QString applicationKey = QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName();
    // A second copy ends before it touches the display: it shows nothing at all.
    SingleInstance instance(applicationKey.isEmpty() ? QStringLiteral("ostrafel") : applicationKey);
    if (instance.anotherCopyRunning())
        return 0;

    (void)pagegen::keepPageMemory();
    QApplication app(argc, argv);
    QtUserInterface ui;
    Program program(ui, QCoreApplication::applicationDirPath(),
                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // Templates open by bare name: a desktop launch starts elsewhere, so move to the
    // templates when the current folder has none.
    const QString templates =
        startTemplatesFolder(QDir::currentPath(), QCoreApplication::applicationDirPath(),
                             QStringLiteral(OSTRAFEL_INSTALL_TEMPLATES));
    if (!templates.isEmpty())
        QDir::setCurrent(templates);

    QString failure;
    try {
        startRoutine(program,
                     QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    } catch (const OstrafelError& e) {
        failure = QStringLiteral("%1 (error %2)").arg(e.description()).arg(e.number());
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (!failure.isEmpty()) {
        ui.showMessage(QStringLiteral("The template file \"variablephp.tphp\" cannot be read "
                                      "in %1:\n%2")
                           .arg(QDir::currentPath(), failure),
                       QStringLiteral("Ostrafel"), MessageIcon::Critical, MessageButtons::Ok);
        return 1;
    }

    frmMain main(program);
    QObject::connect(&main, &frmMain::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    main.show();
    scheduleScreenshots(main, optionValue(argc, argv, "--screenshot"),
                        optionValue(argc, argv, "--help-screenshot"));
    return app.exec();
}
