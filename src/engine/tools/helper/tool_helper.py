# Tarnwick's downloader-tool helper: it imports yt-dlp once and runs every job the program gives
# it in a child forked from itself, so that a job pays neither Python's start nor the tool's
# import (a fifth of a second on a quiet machine, seconds on a loaded one).
#
# The program starts it as `PYTHON tool_helper.py --channel FD (--zipapp | --script) TOOL`: the
# interpreter the tool itself would run under, the tool's zipapp (put first on the module path,
# as Python does when it runs one) or the tool's entry script (whose folder comes first, as for
# any script). FD is one end of a socketpair (SOCK_SEQPACKET) the program made; the helper reads
# requests from nothing else, and has no socket or file of its own that anyone could talk to.
#
# Messages are NUL-separated fields: arguments, folders and the environment are bytes, which
# need not be UTF-8.
#   helper -> program, once:  ready NICENESS WATCHED-FILE   |   unusable REASON
#   program -> helper:        run FOLDER NICENESS ARGC ARGV... ENV...   with 3 descriptors: the
#                             job's stdin, its output (stdout and stderr) and its status pipe
#   helper -> program:        started PID   with the child's pidfd   |   refused REASON
#   program -> helper:        release PID
#   helper -> program:        reaped PID STATUS   (0..255, 128+signal, -1 when unknown)
# A child stays unreaped until the program releases it, so its process id (which is its process
# group's id too) names nobody else while the program may still signal that group.
#
# The child is what a process started for the job would be: a process group of its own, the
# job's pipes as descriptors 0, 1 and 2, the job's folder, environment, niceness and arguments,
# fresh signal handling, and the tool's main() run the way its entry runs it, with the exit
# status Python would give. It writes that status to the status pipe before it ends, so a job
# learns it even when the helper is gone.
#
# When the program's end of the channel closes (the program ended, however it ended), the helper
# kills the process groups of the children it still holds, reaps them and ends.

import os
import socket
import sys

MAX_MESSAGE = 1 << 20
# Seconds a child is kept ready for the next job while none comes.
SPARE_KEPT = 60
# What the helper learns from its children (Patterns), once it is serving.
PATTERNS = None


def send(channel, fields, fds=()):
    data = b"\0".join(f if isinstance(f, bytes) else str(f).encode() for f in fields)
    if fds:
        socket.send_fds(channel, [data], list(fds))
    else:
        channel.send(data)


def receive(channel):
    """One request and the descriptors that came with it (close-on-exec); (None, []) at the end."""
    fds = []
    try:
        data, ancillary, flags, _ = channel.recvmsg(
            MAX_MESSAGE, socket.CMSG_SPACE(16 * 4), socket.MSG_CMSG_CLOEXEC
        )
    except (ConnectionResetError, OSError):
        return None, []
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            usable = len(payload) - len(payload) % 4
            fds.extend(int.from_bytes(payload[i : i + 4], sys.byteorder) for i in range(0, usable, 4))
    if not data and not fds:
        return None, []
    if flags & (socket.MSG_TRUNC | socket.MSG_CTRUNC):
        for fd in fds:
            os.close(fd)
        return b"", []
    return data, fds


def import_tool(mode, tool):
    """The tool's main(), imported the way its own entry would import it, and its extractors."""
    if mode == "--zipapp":
        import zipfile

        # A zipapp that is no yt-dlp (it holds no yt_dlp package) is run as it is, by Python.
        with zipfile.ZipFile(tool) as archive:
            archive.getinfo("yt_dlp/__init__.py")
        sys.path[0] = tool
    else:
        # A script's folder is the first place its imports are looked for; Python takes the
        # folder of the file a link points to.
        sys.path[0] = os.path.dirname(os.path.realpath(tool))
    import yt_dlp

    # Python runs the zipapp's own code; a yt_dlp found elsewhere on the path is not that.
    if mode == "--zipapp":
        origin = os.path.realpath(getattr(yt_dlp, "__file__", None) or "")
        if not origin.startswith(os.path.realpath(tool) + os.sep):
            raise ImportError("the zipapp holds no yt_dlp of its own")

    # The list of extractors is read for every address: loaded here once, with the plugins the
    # tool finds.
    try:
        from yt_dlp.extractor import gen_extractor_classes

        extractors = list(gen_extractor_classes())
    except Exception:
        extractors = []
    # A change of the package (an upgrade of the system's copy) retires this helper.
    watched = tool if mode == "--zipapp" else os.path.join(os.path.dirname(yt_dlp.__file__), "version.py")
    return yt_dlp.main, watched, extractors


def warm_up(extractors):
    """Fills, one extractor at a time, the caches every job would otherwise fill for itself: the
    compiled pattern of each extractor's addresses (all of them are tried on an address no
    extractor knows), then each extractor's own module and the patterns of the players it finds
    embedded in a page (the generic extractor looks for all of them). Caches only: a child forked
    half-way fills the rest itself, as a process of its own does."""
    for extractor in extractors:
        try:
            if hasattr(extractor, "_match_valid_url"):
                extractor._match_valid_url("")
            else:
                extractor.suitable("")
        except Exception:
            pass
        yield
    for extractor in extractors:
        try:
            real = getattr(extractor, "real_class", extractor)
            if getattr(real, "_EMBED_REGEX", None):
                for _ in real._extract_embed_urls("", ""):
                    pass
        except Exception:
            pass
        yield
    # Dates are tried against some sixty formats, each compiled on its first use; both orders of
    # day and month.
    try:
        from yt_dlp.utils import unified_strdate, unified_timestamp

        for day_first in (True, False):
            unified_strdate("-", day_first)
            unified_timestamp("-", day_first)
    except Exception:
        pass
    yield


class Patterns:
    """The regular expressions the jobs compile, learnt from them. Every job compiles a hundred
    or more patterns that no extractor's warm-up reaches (output templates, format sorting, page
    searches), each of them afresh in each child. A child tells the helper which patterns it had
    to compile; the helper compiles them once, so that the children forked after it find them
    compiled. Compiling a pattern is the same work whoever does it, and gives the same object.

    Only a pattern that two jobs have told is learnt: one of a single job's own (built from its
    address or its options) is not kept in the helper, whose memory every later child shares.
    Of one told once, the helper keeps no more than its hash. A compiled pattern holds no state:
    having it changes what a job does in no way, only how soon."""

    # Learnt patterns are kept, as Python keeps 512; this many are plenty for every extractor.
    KEPT = 8192
    DATAGRAM = 32 << 10

    def __init__(self):
        import re

        self.re = re
        # Python's own cache of compiled patterns drops the oldest beyond its size; the warm-up
        # alone compiles thousands, and the jobs' own would be pushed out again at once.
        if isinstance(getattr(re, "_MAXCACHE", None), int):
            re._MAXCACHE = max(re._MAXCACHE, self.KEPT)
        self.known = set()
        self.told_once = set()  # hashes of patterns one job has told
        self.fresh = None  # in a child: what it compiled that the helper had not
        self.compile = re._compile
        self.learn_in, self.learn_out = socket.socketpair(socket.AF_UNIX, socket.SOCK_DGRAM)
        self.learn_in.setblocking(False)
        self.learn_out.setblocking(False)
        re._compile = self.compiled

    def compiled(self, pattern, flags):
        try:
            if isinstance(pattern, (str, bytes)):
                key = (pattern, int(flags))
                if key not in self.known and len(self.known) < self.KEPT:
                    if self.fresh is None:
                        self.known.add(key)
                    elif len(self.fresh) < self.KEPT:
                        self.fresh.add(key)
        except Exception:
            pass
        return self.compile(pattern, flags)

    def in_child(self):
        self.learn_in.close()
        self.fresh = set()

    def tell(self):
        """From a child, at its end: the patterns it compiled, a datagram at a time."""
        import marshal

        batch, size = [], 0
        try:
            for key in self.fresh:
                if len(key[0]) > self.DATAGRAM // 4:
                    continue  # a pattern that long is nobody's common one
                batch.append(key)
                size += len(key[0]) + 16
                if size > self.DATAGRAM // 2:
                    self.learn_out.send(marshal.dumps(batch))
                    batch, size = [], 0
            if batch:
                self.learn_out.send(marshal.dumps(batch))
        except Exception:
            pass

    def learn(self):
        """In the helper: compiles what the children told; True when anything was new."""
        import marshal

        new = False
        while True:
            try:
                data = self.learn_in.recv(self.DATAGRAM + 4096)
            except (BlockingIOError, InterruptedError):
                return new
            except OSError:
                return new
            try:
                batch = marshal.loads(data)
            except Exception:
                continue
            for entry in batch if isinstance(batch, list) else ():
                try:
                    pattern, flags = entry
                    if not isinstance(pattern, (str, bytes)) or not isinstance(flags, int):
                        continue
                    if (pattern, flags) in self.known or len(self.known) >= self.KEPT:
                        continue
                    told = hash((pattern, flags))
                    if told not in self.told_once:
                        if len(self.told_once) < self.KEPT:
                            self.told_once.add(told)
                        continue
                    self.told_once.discard(told)
                    self.known.add((pattern, flags))
                    self.re.compile(pattern, flags)
                    new = True
                except Exception:
                    pass


def exit_status_of(stop):
    """The status Python gives for a SystemExit that ends the program."""
    code = stop.code
    if code is None:
        return 0
    if isinstance(code, int):
        return code & 0xFF
    try:
        sys.stderr.write(str(code) + "\n")
    except Exception:
        pass
    return 1


def finish(status, status_fd, interrupted=False):
    """Ends the child the way the interpreter ends a program, then ends it for good; one that an
    interrupt ended ends by that signal, as Python does."""
    import signal
    import threading

    # The interpreter waits for the threads that are not daemons, runs the exit functions, then
    # flushes the standard streams; a flush that fails makes the status 120.
    try:
        threading._shutdown()
    except Exception:
        pass
    try:
        import atexit

        atexit._run_exitfuncs()
    except Exception:
        pass
    for stream in (sys.stdout, sys.stderr):
        try:
            if stream is not None:
                stream.flush()
        except Exception:
            status = 120
    if PATTERNS is not None:
        PATTERNS.tell()
    if interrupted:
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        os.kill(os.getpid(), signal.SIGINT)
    try:
        os.write(status_fd, str(status).encode())
    except OSError:
        pass
    os._exit(status)


def fresh_stdio():
    """sys.stdin, sys.stdout and sys.stderr made anew over descriptors 0, 1 and 2, as Python makes
    them at its start: the helper's own were made over /dev/null."""
    import io

    made = []
    for fd, old in ((0, sys.__stdin__), (1, sys.__stdout__), (2, sys.__stderr__)):
        buffered = old is None or not old.write_through
        raw = io.FileIO(fd, "rb" if fd == 0 else "wb", closefd=False)
        raw.name = getattr(old.buffer, "raw", old.buffer).name if old is not None else fd
        buffer = (io.BufferedReader if fd == 0 else io.BufferedWriter)(raw) if buffered or fd == 0 else raw
        stream = io.TextIOWrapper(
            buffer,
            encoding=old.encoding if old is not None else None,
            errors=old.errors if old is not None else None,
            newline="\n",
            line_buffering=buffered and (fd == 2 or raw.isatty()),
            write_through=not buffered,
        )
        stream.mode = "r" if fd == 0 else "w"
        made.append(stream)
    sys.stdin, sys.stdout, sys.stderr = made
    sys.__stdin__, sys.__stdout__, sys.__stderr__ = made


def run_child(tool_main, channel, folder_fd, nice, argv, env, fds, others=()):
    import signal

    job_in, job_out, status_fd = fds
    try:
        os.setpgid(0, 0)
        channel.close()
        if PATTERNS is not None:
            PATTERNS.in_child()
        # Other jobs' pipes, kept back in the helper: a job's output ends when its own child and
        # what that started end, not when this one does.
        close_all(others)
        # Signal handling as a fresh Python has it.
        signal.pthread_sigmask(signal.SIG_SETMASK, [])
        for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT, signal.SIGCHLD, signal.SIGALRM):
            signal.signal(sig, signal.SIG_DFL)
        signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        signal.signal(signal.SIGINT, signal.default_int_handler)
        os.dup2(job_in, 0)
        os.dup2(job_out, 1)
        os.dup2(job_out, 2)
        for fd in (job_in, job_out):
            if fd > 2:
                os.close(fd)
        fresh_stdio()
        os.fchdir(folder_fd)
        os.close(folder_fd)
        if os.getpriority(os.PRIO_PROCESS, 0) != nice:
            try:
                os.setpriority(os.PRIO_PROCESS, 0, nice)
            except OSError:
                pass
        os.environ.clear()
        for entry in env:
            name, sep, value = entry.partition(b"=")
            if sep and name:
                os.environb[name] = value
        sys.argv = [os.fsdecode(arg) for arg in argv]
    except BaseException:
        os._exit(127)

    interrupted = False
    try:
        tool_main()
        status = 0
    except SystemExit as stop:
        status = exit_status_of(stop)
    except BaseException as error:
        # What the tool did not catch is told as Python tells it; an interrupt it did not catch
        # ends the program by the signal itself.
        interrupted = isinstance(error, KeyboardInterrupt)
        try:
            sys.excepthook(*sys.exc_info())
        except Exception:
            pass
        status = 1
    finish(status, status_fd, interrupted)


def close_all(fds):
    for fd in fds:
        try:
            os.close(fd)
        except OSError:
            pass


def parse_run(fields):
    """(folder, niceness, argv, environment) of a run request; ValueError when it is none."""
    folder, nice, argc = fields[1], int(fields[2]), int(fields[3])
    argv, env = fields[4 : 4 + argc], fields[4 + argc :]
    if argc < 1 or len(argv) != argc:
        raise ValueError("no arguments")
    return folder, nice, argv, env


class Spare:
    """A child forked ahead of the next job, which has paid for the fork by the time the job
    comes. It copies no pages ahead: a job writes to a third of the helper's, and copying all of
    them would cost more than the job's own copying does. It is handed the job over a socketpair
    of its own and becomes that job's child, just as a child forked for the job would be. Until
    then it stays in the helper's process group, so that whatever ends the helper's group ends it
    too."""

    def __init__(self, channel, tool_main):
        ours, its = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
        self.pid = os.fork()
        if self.pid == 0:
            ours.close()
            try:
                channel.close()
                data, fds = receive(its)
                folder, nice, argv, env = parse_run(data.split(b"\0"))
                if len(fds) != 4:
                    raise ValueError("descriptors missing")
            except BaseException:
                os._exit(0)
            run_child(tool_main, its, fds[3], nice, argv, env, fds[:3])
        its.close()
        self.control = ours

    def hand_over(self, data, fds):
        """Gives it the job, in a process group of its own; False when it is gone (it is reaped
        then)."""
        try:
            send(self.control, [data], fds)
        except OSError:
            self.end()
            return False
        finally:
            self.control.close()
        try:
            os.setpgid(self.pid, self.pid)
        except OSError:
            pass
        return True

    def end(self):
        self.control.close()
        try:
            os.kill(self.pid, 9)
        except OSError:
            pass
        try:
            os.waitpid(self.pid, 0)
        except OSError:
            pass


class Server:
    def __init__(self, channel, tool_main):
        self.channel = channel
        self.tool_main = tool_main
        self.held = set()  # children started and not yet released: never reaped before that
        self.spare = None
        self.spare_wanted = True  # no job for a while: no child kept ready, until the next
        self.waiting = []  # jobs kept back until the caches are filled

    def run(self, data, fields, fds):
        """Starts a job's child and answers with it; False when the program is gone."""
        try:
            folder, nice, argv, env = parse_run(fields)
            # The folder is checked before the fork, so a job that cannot run there is refused
            # here, as a process could not be started there either.
            if not os.access(folder, os.X_OK):
                raise OSError("the job's folder cannot be entered")
            folder_fd = os.open(folder, os.O_PATH | os.O_DIRECTORY | os.O_CLOEXEC)
        except (ValueError, OSError) as error:
            close_all(fds)
            return self.answer([b"refused", str(error)])
        pid = None
        if self.spare is not None:
            if self.spare.hand_over(data, fds + [folder_fd]):
                pid = self.spare.pid
            self.spare = None
        if pid is None:
            sys.stdout.flush()
            sys.stderr.flush()
            try:
                pid = os.fork()
            except OSError as error:
                close_all(fds + [folder_fd])
                return self.answer([b"refused", str(error)])
            if pid == 0:
                others = [fd for _, _, kept in self.waiting for fd in kept]
                run_child(self.tool_main, self.channel, folder_fd, nice, argv, env, fds, others)
            try:
                os.setpgid(pid, pid)
            except OSError:
                pass
        self.held.add(pid)
        close_all(fds + [folder_fd])
        try:
            pidfd = os.pidfd_open(pid)
        except OSError:
            pidfd = -1
        try:
            return self.answer([b"started", pid], [pidfd] if pidfd >= 0 else [])
        finally:
            close_all([pidfd] if pidfd >= 0 else [])

    def release(self, fields):
        """Reaps a child the program is done with and says how it ended."""
        status = -1
        try:
            pid = int(fields[1])
        except ValueError:
            pid = 0
        if pid in self.held:
            self.held.discard(pid)
            try:
                done, wait_status = os.waitpid(pid, os.WNOHANG)
                if done == 0:
                    # Released while it still runs: the program no longer wants it.
                    os.killpg(pid, 9)
                    done, wait_status = os.waitpid(pid, 0)
                status = os.waitstatus_to_exitcode(wait_status)
                if status < 0:
                    status = 128 - status
            except OSError:
                status = -1
        return self.answer([b"reaped", pid, status])

    def answer(self, fields, fds=()):
        try:
            send(self.channel, fields, fds)
            return True
        except OSError:
            return False

    def serve(self, warming):
        import gc
        import select

        while True:
            busy = warming is not None or self.waiting or (self.spare is None and self.spare_wanted)
            watched = [self.channel] + ([PATTERNS.learn_in] if PATTERNS is not None else [])
            ready = select.select(watched, [], [], 0 if busy else SPARE_KEPT)[0]
            if PATTERNS is not None and PATTERNS.learn_in in ready:
                # A child told what it compiled, before it ended: learnt before the next job is
                # forked. The child kept ready was forked before that, so it is replaced by one
                # that has it.
                if PATTERNS.learn():
                    gc.freeze()
                    if self.spare is not None:
                        self.spare.end()
                        self.spare = None
                continue
            if self.channel in ready:
                data, fds = receive(self.channel)
                if data is None:
                    return
                fields = data.split(b"\0")
                if fields[0] == b"run" and len(fields) >= 4 and len(fds) == 3:
                    self.spare_wanted = True
                    # The caches are filled first, then the jobs are forked: a child forked
                    # before would fill them for itself, and every job that came meanwhile
                    # too, each on its own. The first job waits no longer for it than it would
                    # take to fill them alone.
                    if warming is not None:
                        self.waiting.append((data, fields, fds))
                        continue
                    if not self.run(data, fields, fds):
                        return
                elif fields[0] == b"release" and len(fields) == 2:
                    close_all(fds)
                    if not self.release(fields):
                        return
                else:
                    close_all(fds)
                    if not self.answer([b"refused", b"unknown request"]):
                        return
            elif warming is not None:
                try:
                    next(warming)
                except StopIteration:
                    warming = None
                    # What the helper holds from now on is left out of the children's garbage
                    # collections: the full ones of a long download would otherwise touch, and
                    # so copy, every page of it.
                    gc.freeze()
            elif self.waiting:
                if not self.run(*self.waiting.pop(0)):
                    return
            elif self.spare is None and self.spare_wanted:
                try:
                    self.spare = Spare(self.channel, self.tool_main)
                except OSError:
                    self.spare = None
            elif self.spare is not None:
                # No job for a while: a child kept ready holds copies of some of the helper's
                # pages, and is let go.
                self.spare.end()
                self.spare = None
                self.spare_wanted = False

    def end(self):
        """The program is gone: so is everything it had started here."""
        if self.spare is not None:
            self.spare.end()
        for pid in self.held:
            try:
                os.killpg(pid, 9)
            except OSError:
                pass
        for pid in self.held:
            try:
                os.waitpid(pid, 0)
            except OSError:
                pass


def main():
    args = sys.argv[1:]
    if len(args) != 4 or args[0] != "--channel" or args[2] not in ("--zipapp", "--script"):
        sys.exit(2)
    channel = socket.socket(fileno=int(args[1]))
    channel.set_inheritable(False)
    try:
        tool_main, watched, extractors = import_tool(args[2], args[3])
    except BaseException as error:
        try:
            send(channel, [b"unusable", repr(error)])
        except OSError:
            pass
        sys.exit(1)
    global PATTERNS
    try:
        PATTERNS = Patterns()
    except Exception:
        PATTERNS = None
    send(channel, [b"ready", os.getpriority(os.PRIO_PROCESS, 0), os.fsencode(watched)])
    server = Server(channel, tool_main)
    server.serve(warm_up(extractors))
    server.end()


if __name__ == "__main__":
    main()
