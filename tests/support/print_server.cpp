/*
 * Starts a cupsd of its own in a scratch folder, points CUPS clients at it through CUPS_SERVER,
 * and reads the spooled files of its jobs. The server works on its own time, so both its start and
 * each spooled file are waited for with comes_true.
 */
#include "support/print_server.h"

#include "platform/os/file.h"

#include <QDeadlineTimer>
#include <QThread>

namespace tavo {

bool comes_true(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline{30'000}; !deadline.hasExpired(); QThread::msleep(20))
        if (condition())
            return true;
    return false;
}

PrintServer::PrintServer() {
    // Paths are made below by plain joining, so this has to end in a slash.
    const std::string root = folder_.path().string();
    std::string files = "FileDevice Yes\n";
    for (const char* key : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
        create_folder(folder_ / key);
        files += std::string{key} + ' ' + root + key + '\n';
    }
    for (const char* key : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
        files += std::string{key} + ' ' + root + key + '\n';
    write_file_atomically(folder_ / "cups-files.conf", files);
    write_file_atomically(folder_ / "cupsd.conf",
                          "Listen " + root +
                              "socket\nPreserveJobFiles Yes\nBrowsing No\nDirtyCleanInterval 0\n"
                              "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
    qputenv("CUPS_SERVER", (root + "socket").c_str());
    server_.start("/usr/sbin/cupsd", {"-f", "-c", to_qstring(folder_ / "cupsd.conf"), "-s",
                                      to_qstring(folder_ / "cups-files.conf")});
    // Until the socket exists, no client can reach the server.
    EXPECT_TRUE(comes_true([&] { return std::filesystem::exists(folder_ / "socket"); }));
}

PrintServer::~PrintServer() {
    server_.terminate();
    // The server has to be gone before its folder is destroyed with the other members.
    server_.waitForFinished();
    qunsetenv("CUPS_SERVER");
}

void PrintServer::add_printer(const QString& name) {
    run_program("/usr/sbin/lpadmin", {"-p", name, "-v", "file:///dev/null", "-E"});
}

Path PrintServer::document(int job) const {
    // Job 7 has its document in d00007-001. The fixed zeros fit jobs 1 to 9.
    return spooled("d0000" + std::to_string(job) + "-001");
}

std::string PrintServer::attributes(int job) const {
    return read_file(spooled("c0000" + std::to_string(job)));
}

Path PrintServer::spooled(const std::string& name) const {
    const Path file = folder_ / "RequestRoot" / name;
    EXPECT_TRUE(comes_true([&] { return is_file(file); })) << file;
    return file;
}

} // namespace tavo
