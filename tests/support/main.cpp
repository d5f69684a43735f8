#include <QApplication>
#include <gtest/gtest.h>

namespace {

/// The off-screen platform says at every window what it cannot do.
void print_unless_noise(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(print_unless_noise);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}
