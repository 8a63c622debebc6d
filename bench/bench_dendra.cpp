// dendra on the full store of 2 KB notes (39 MB): show today and upcoming against the floor of
// one program that reads the whole file once (grep -F -c of a fixed string), and add against
// the program's own Save of a typed change. Each command is a process of its own, started and
// waited for as a shell would.
#include "calendar/calendarfile.h"
#include "fullstore.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr qsizetype kNoteSize = 2048;

// A folder of its own for the store, the backups and the recovery files of every run.
struct Store
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));

    Store()
    {
        QFile f(path);
        const QByteArray bytes = benchdata::fullStoreFile(kNoteSize);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            path.clear();
        // dendra's backups and recovery files go here, not into the user's folders.
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toLocal8Bit());
    }
};

Store &store()
{
    static Store s;
    return s;
}

// Runs the program with its output to /dev/null; its exit status.
int run(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void runEach(benchmark::State &state, const std::vector<std::string> &arguments, int expected)
{
    if (store().path.isEmpty())
        state.SkipWithError("the store could not be written");
    for (auto _ : state)
        if (run(arguments) != expected)
            state.SkipWithError("the command failed");
}

std::vector<std::string> dendra(std::initializer_list<std::string> command)
{
    std::vector<std::string> arguments{DENDRA_BINARY, "--file", store().path.toStdString()};
    arguments.insert(arguments.end(), command);
    return arguments;
}

// The floor: one program that reads the whole file once.
void BM_GrepCount(benchmark::State &state)
{
    runEach(state, {"grep", "-F", "-c", "Sep 22, 2002", store().path.toStdString()}, 0);
}

void BM_DendraShowToday(benchmark::State &state)
{
    runEach(state, dendra({"show", "today"}), 0);
}

void BM_DendraUpcoming(benchmark::State &state)
{
    runEach(state, dendra({"upcoming"}), 0);
}

// The day's backup is made before the first run; each run after it is an add's own cost.
void BM_DendraAdd(benchmark::State &state)
{
    run(dendra({"add", "warm-up"}));
    runEach(state, dendra({"add", "A line from a terminal"}), 0);
}

// The program's Save of a line typed into today's note, with the same file service.
void BM_ProgramSave(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DendraCal2.cal"));
    if (!QFile::copy(store().path, path))
        state.SkipWithError("the store could not be copied");
    calendar::Calendar document;
    calendar::CalendarFile file(path, document,
        {dir.filePath(QStringLiteral("state")), dir.filePath(QStringLiteral("backups")), path});
    if (!file.load().ok())
        state.SkipWithError("the store could not be read");
    file.rememberAsRead();
    const QDate today = platform::today();
    file.save(); // the day's backup
    for (auto _ : state) {
        document.setNote(today, document.note(today) + QStringLiteral("\r\nA line typed"));
        if (!file.save().outcome.ok())
            state.SkipWithError("the save failed");
    }
    file.waitForWrites();
}

BENCHMARK(BM_GrepCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DendraShowToday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DendraUpcoming)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DendraAdd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramSave)->Unit(benchmark::kMillisecond);

} // namespace

// The file service's watch and its threads want an application object.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    store();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
