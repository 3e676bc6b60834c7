#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "model/store.h"
#include "platform/text_list.h"

void reset_store() { ripristina_store_iniziale(); }

std::string make_temp_folder() {
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    folders.push_back(std::make_unique<QTemporaryDir>());
    return folders.back()->path().toStdString();
}

std::string read_file(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

void write_file(const std::string& path, const std::string& content) {
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::WriteOnly)) f.write(content.data(), static_cast<qint64>(content.size()));
}

namespace {
FileWriteFault previous_write_fault;
FileSync previous_sync;
} // namespace

FailingWrites::FailingWrites(std::string part, At at) : at_(at) {
    if (at_ == At::write)
        previous_write_fault = set_file_write_fault(
            [part](const std::string& path) { return path.find(part) == std::string::npos; });
    else {
        previous_sync = set_file_sync({});
        set_file_sync([part, real = previous_sync](int handle, const std::string& path) {
            return path.find(part) == std::string::npos && real(handle, path);
        });
    }
}

FailingWrites::~FailingWrites() {
    if (at_ == At::write)
        set_file_write_fault(previous_write_fault);
    else
        set_file_sync(previous_sync);
}
