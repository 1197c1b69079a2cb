/*
 * Turns names into paths that stay inside a folder, and reads and writes whole files through POSIX
 * calls. FindResource passes its candidates through ResolveInside before looking for a file, while
 * the read and write functions take their path as given, so a caller holding a bare name has to
 * resolve it first. Refused names and failed reads or writes are logged here and come back as an
 * empty result or false. The one piece of shared state is the atomic counter that keeps temporary
 * file names apart.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <SDL.h>
#include <fmt/std.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

// Owns one descriptor and closes it on whichever path leaves the scope. Copying is deleted because
// two owners would close the same number twice, perhaps after it had been reused for another file.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Close(); }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Hands back the result of close, which the destructor drops. The descriptor is forgotten even
    // when close fails, so a second call does nothing and returns 0.
    int Close() {
        int rc = fd_ >= 0 ? ::close(fd_) : 0;
        fd_ = -1;
        return rc;
    }

  private:
    int fd_;
};

// `path` is `root` or lies below it; both absolute and normalized, root without a trailing separator.
bool IsWithin(const fs::path& root, const fs::path& path) {
    // Compares whole components, not characters: with root /data/a, the path /data/ab differs at
    // the last component and is outside, while /data/a/x uses up the root and is inside.
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

fs::path WithoutTrailingSeparator(fs::path path) {
    // A trailing separator counts as an empty last component, which would make IsWithin fail for
    // paths below the folder. /data/ becomes /data, while / has no relative part and stays as it
    // is.
    return path.has_relative_path() && !path.has_filename() ? path.parent_path() : path;
}

}  // namespace

std::optional<fs::path> ResolveInside(const fs::path& base, std::string_view relative) {
    auto refuse = [&](std::string_view why) -> std::optional<fs::path> {
        spdlog::warn("files: refusing {:?} under {}: {}", relative, base, why);
        return std::nullopt;
    };
    if (relative.empty()) {
        return refuse("empty name");
    }
    // System calls take the path as a C string, which would end at the NUL and name a different
    // file from the one checked.
    if (relative.find('\0') != std::string_view::npos) {
        return refuse("NUL byte in name");
    }
    fs::path rel(relative);
    if (rel.has_root_path()) {
        return refuse("absolute path");
    }
    // Matches a whole component, so a..b passes, but a/../b is refused even though it would stay
    // inside.
    if (std::find(rel.begin(), rel.end(), fs::path("..")) != rel.end()) {
        return refuse("'..' in path");
    }
    std::error_code ec;
    // The weak form accepts a base whose last folders do not exist yet, so a path can be resolved
    // before its folder is created.
    const fs::path root = WithoutTrailingSeparator(fs::weakly_canonical(base, ec));
    if (ec) {
        return refuse(ec.message());
    }
    // Walk the components so every symlink on the way, dangling ones too, is resolved and checked.
    fs::path current = root;
    bool exists = true;
    for (const fs::path& part : rel) {
        if (part.empty() || part == ".") {
            continue;
        }
        current /= part;
        if (!exists) {
            continue;  // nothing below a missing component can be a link
        }
        fs::file_status status = fs::symlink_status(current, ec);
        // Tested before ec, because a missing component may set the error code too and is not a
        // failure here: the path may name a file still to be written.
        if (status.type() == fs::file_type::not_found) {
            exists = false;
        } else if (ec) {
            return refuse(ec.message());
        } else if (fs::is_symlink(status)) {
            // Follows the whole chain of links and fails when the target is missing, which is how
            // a dangling link gets refused. The walk then goes on from the target, so later
            // components are checked where they really lie.
            current = fs::canonical(current, ec);
            if (ec) {
                return refuse("unresolvable link: " + ec.message());
            }
            if (!IsWithin(root, current)) {
                return refuse("link leads out of the folder");
            }
        }
    }
    // Reached by a name such as "." or by a link that leads back to the root, which IsWithin
    // accepts.
    if (current == root) {
        return refuse("names the folder itself");
    }
    return current;
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const fs::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    int error = fd.Valid() ? 0 : errno;
    std::vector<uint8_t> bytes;
    // A read interrupted by a signal leaves error at 0 and is tried again; end of file returns the
    // bytes, so an empty file gives an empty vector, not nullopt.
    while (error == 0) {
        uint8_t chunk[64 * 1024];
        ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n > 0) {
            bytes.insert(bytes.end(), chunk, chunk + n);
        } else if (n == 0) {
            return bytes;
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    // A missing file is often an expected answer (an optional file); the caller decides.
    if (error == ENOENT) {
        spdlog::debug("files: no file {}", path);
    } else {
        spdlog::warn("files: could not read {}: {}", path, ErrnoText(error));
    }
    return std::nullopt;
}

std::optional<std::string> ReadTextFile(const fs::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool WriteFileAtomic(const fs::path& path, std::span<const uint8_t> bytes) {
    static std::atomic<unsigned> counter{0};
    auto fail = [&](std::string_view step, int error) {
        spdlog::error("files: could not write {}: {}: {}", path, step, ErrnoText(error));
        return false;
    };
    if (!path.has_filename()) {
        return fail("no file name", EINVAL);
    }
    // A bare file name has no parent, and the folder is needed both for the temporary file and for
    // the sync at the end.
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For prefs.dat in process 812 with the counter at 3 this gives .prefs.dat.812-3.tmp. It
        // sits beside the target because rename cannot cross file systems. O_EXCL makes a leftover
        // of the same name fail with EEXIST, and the next attempt uses the next number.
        temp = dir / fmt::format(".{}.{}-{}.tmp", path.filename().string(), ::getpid(), counter++);
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw >= 0 || errno != EEXIST) {
            break;
        }
    }
    if (raw < 0) {
        return fail("create temporary file", errno);
    }
    Fd fd(raw);
    // The error is passed by value, so the caller's errno is read before close and unlink can
    // change it.
    auto abandon = [&](std::string_view step, int error) {
        fd.Close();
        ::unlink(temp.c_str());
        return fail(step, error);
    };
    // write may take fewer bytes than asked, so each round continues at done. Empty input skips
    // the loop and yields an empty file.
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            return abandon("write", n == 0 ? EIO : errno);
        }
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the new
    // name on incomplete content.
    if (::fsync(fd.Get()) != 0) {
        return abandon("fsync", errno);
    }
    // Closed by hand because an error reported this late still has to stop the rename.
    if (fd.Close() != 0) {
        return abandon("close", errno);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        return abandon("rename", errno);
    }
    // The new content is in place; syncing the folder makes the rename itself survive power loss.
    Fd folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Only a warning, since the target already holds the new content and false would tell the
    // caller otherwise.
    if (!folder.Valid() || ::fsync(folder.Get()) != 0) {
        spdlog::warn("files: wrote {} but could not sync its folder: {}", path, ErrnoText(errno));
    }
    return true;
}

fs::path DefaultDataDir() {
    char* raw = SDL_GetPrefPath("Velmora", "Velmora");
    if (!raw) {
        spdlog::error("files: no data folder: {}", SDL_GetError());
        return {};
    }
    // The path copies SDL's string, so the buffer can be freed right after.
    fs::path dir = WithoutTrailingSeparator(raw);
    SDL_free(raw);
    return dir;
}

std::optional<fs::path> FindResource(const fs::path& resourceDir, std::string_view pathWithoutExtension,
                                     std::initializer_list<std::string_view> extensions) {
    // Checks the bare name first: an empty one would otherwise become .png once the extension is
    // added and pass as a valid name.
    if (!ResolveInside(resourceDir, pathWithoutExtension)) {
        return std::nullopt;
    }
    for (std::string_view extension : extensions) {
        std::string name(pathWithoutExtension);
        if (!extension.starts_with('.')) {
            name += '.';
        }
        name += extension;
        // Resolved again because the full name may itself be a link, which the check without the
        // extension could not see.
        auto candidate = ResolveInside(resourceDir, name);
        std::error_code ec;
        if (candidate && fs::is_regular_file(*candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace platform
