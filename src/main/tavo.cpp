// The main program. The folder that is current at its start is the program folder.
#include "core/program.h"
#include "main/x11_close_request.h"
#include "main/x11_type_ahead.h"
#include "platform/os/paths.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

int main(int argc, char** argv) {
    using namespace tavo;
    X11TypeAhead::prepare();
    const QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false);
    try {
        App app{canonical_folder("."), [] { return QDateTime::currentDateTime(); }, Printers{},
                QApplication::primaryScreen()->size()};
        const X11CloseRequest close_request{app.desktop};
        X11TypeAhead type_ahead{app.desktop};
        // Nothing needs flushing: what has been committed is on the disk, and the rest must not get there.
        run_program(app, std::_Exit);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // The program folder cannot be used at all, so there is no error handler yet.
        QMessageBox::critical(nullptr, "Tavo", failure.what());
        return EXIT_FAILURE;
    }
}
