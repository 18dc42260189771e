#!/usr/bin/env python3
"""The store against what takes a real process: the driver saving through its real store.

Each case sets up a folder, runs varnok-driver on it and checks what the save told and
what it left on disk:
  too-large      a save that would make the file larger than the game reads back is
                 refused and told; the file stays as it was
  lock-not-file  a named pipe where the lock goes: the save is told as failed at once,
                 naming the lock file, and the pipe is left alone
  lock-held      a live game holds the lock (an flock, and its process named in the
                 file, as QLockFile keeps it): the save waits, then is told as failed,
                 and the file stays as it was
  size-limit     under a file-size limit (ulimit -f) with SIGXFSZ at its default, the
                 save is told as failed, the game goes on and the old file stays
  two-links      two games saving at once through two symbolic links to one file lose
                 no save that they told as done
  kill-at-rename games killed at the instant their new file would replace the old one
                 leave nothing beside it once the next save is made; with a second
                 library, on a file system without unnamed files too
usage: store_faults.py DRIVER CASE [--shim KILL_AT_RENAME_LIBRARY [NO_UNNAMED_FILES_LIBRARY]]
"""
import fcntl
import json
import os
import resource
import signal
import stat
import subprocess
import sys
import tempfile
import threading

KEYS = ["name", "str", "hea1", "hea2", "heals", "exp", "kill", "money"]
TWO_SLOTS = (b"[save1]\nname=Old\nstr=3\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=200\n\n"
             b"[save2]\nname=Other\nstr=4\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=100\n")
FAILED = "Не удалось сохранить игру: "
KEPT = ". Ваш боец остаётся в игре, но в слот он не записан."
TOO_LARGE = FAILED + "файл сохранений стал бы больше, чем игра может прочитать (1 МиБ)" + KEPT
LOCK_UNUSABLE = FAILED + "файл блокировки Varnok.conf.lock рядом с файлом сохранений недоступен" + KEPT
LOCK_HELD = FAILED + "файл сохранений сейчас записывает другая запущенная игра" + KEPT
NO_SPACE = FAILED + "на диске нет места или превышен предельный размер файла" + KEPT
SAVE_SLOT_1 = "click Command6\nclick Command8\n"


class Fault(Exception):
    pass


def expect(holds, what):
    if not holds:
        raise Fault(what)


def run(driver, store, script, timeout=30, env=None, limit=None):
    """The driver's replies, parsed, and its exit status."""
    def limited():
        signal.signal(signal.SIGXFSZ, signal.SIG_DFL)
        if limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    try:
        done = subprocess.run([driver, "--store", store], input=script.encode("utf-8"), capture_output=True,
                              timeout=timeout, env=env, preexec_fn=limited)
    except subprocess.TimeoutExpired:
        raise Fault(f"the driver froze: no end within {timeout} s")
    replies = [json.loads(line) for line in done.stdout.decode("utf-8").splitlines()]
    return replies, done.returncode


def messages(replies):
    return [r["text"] for r in replies if r.get("event") == "message"]


def read_slot(driver, store, section):
    replies, status = run(driver, store, "".join(f"store {section} {key}\n" for key in KEYS))
    expect(status == 0, f"the reading driver ended with status {status}")
    return [r.get("value") for r in replies]


def put(path, data):
    with open(path, "wb") as f:
        f.write(data)


def contents(path):
    with open(path, "rb") as f:
        return f.read()


def too_large(driver, folder):
    # Slot 2 holds a name of 600,000 characters (edited by hand); loaded and saved into
    # slot 1 it would take the file past 1 MiB.
    store = os.path.join(folder, "Varnok.conf")
    before = TWO_SLOTS.replace(b"name=Other", b"name=" + b"x" * 600000)
    put(store, before)
    replies, status = run(driver, store, "click Command7\nclick Command9\n" + SAVE_SLOT_1 + "get plname\n")
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [TOO_LARGE], f"the save told {messages(replies)}")
    expect(len(replies[-1].get("text", "")) == 600000, "the fighter in play was lost")
    expect(contents(store) == before, f"the file changed: now {os.path.getsize(store)} bytes")
    expect(read_slot(driver, store, "save1")[0] == "Old", "slot 1 does not read as before")


def lock_not_file(driver, folder):
    store = os.path.join(folder, "Varnok.conf")
    lock = store + ".lock"
    put(store, TWO_SLOTS)
    os.mkfifo(lock)
    replies, status = run(driver, store, "set plname Вася\n" + SAVE_SLOT_1, timeout=20)
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [LOCK_UNUSABLE], f"the save told {messages(replies)}")
    expect(stat.S_ISFIFO(os.lstat(lock).st_mode), "the pipe was not left alone")
    expect(contents(store) == TWO_SLOTS, "the file changed")


def lock_held(driver, folder):
    store = os.path.join(folder, "Varnok.conf")
    put(store, TWO_SLOTS)
    with open(store + ".lock", "wb") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        lock.write(f"{os.getpid()}\npython3\n{os.uname().nodename}\n".encode())
        lock.flush()
        replies, status = run(driver, store, "set plname Вася\n" + SAVE_SLOT_1, timeout=20)
    expect(status == 0, f"the driver ended with status {status}")
    expect(messages(replies) == [LOCK_HELD], f"the save told {messages(replies)}")
    expect(contents(store) == TWO_SLOTS, "the file changed")


def size_limit(driver, folder):
    # The file is larger than the limit already (a long name in slot 2): any new file
    # of it runs into the limit part way.
    store = os.path.join(folder, "Varnok.conf")
    before = TWO_SLOTS.replace(b"name=Other", b"name=" + b"y" * 8000)
    put(store, before)
    replies, status = run(driver, store, "set plname Вася\n" + SAVE_SLOT_1 + "get plname\n", limit=4096)
    expect(status == 0, f"the driver ended with status {status} (a signal when negative)")
    expect(messages(replies) == [NO_SPACE], f"the save told {messages(replies)}")
    expect(replies[-1].get("text") == "Вася", "the fighter in play was lost")
    expect(contents(store) == before, "the file changed")
    expect(sorted(os.listdir(folder)) == ["Varnok.conf"], f"left beside it: {os.listdir(folder)}")


def two_links(driver, folder):
    rounds, saves = 20, 40
    real = os.path.join(folder, "real")
    os.mkdir(real)
    links = []
    for name in ("one", "two"):
        os.mkdir(os.path.join(folder, name))
        links.append(os.path.join(folder, name, "Varnok.conf"))
        os.symlink(os.path.join(real, "Varnok.conf"), links[-1])
    for n in range(rounds):
        put(os.path.join(real, "Varnok.conf"), TWO_SLOTS)
        results = {}

        def game(link, slot):
            script = "".join(f"set plname {slot}-{i}\nclick Command6\nclick Command{7 + slot}\n"
                             for i in range(1, saves + 1))
            results[slot] = run(driver, link, script, timeout=120)

        threads = [threading.Thread(target=game, args=(links[0], 1)), threading.Thread(target=game, args=(links[1], 2))]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        for slot in (1, 2):
            replies, status = results[slot]
            expect(status == 0, f"round {n}: game {slot} ended with status {status}")
            expect(not messages(replies), f"round {n}: game {slot} was told {messages(replies)}")
            held = read_slot(driver, links[0], f"save{slot}")[0]
            expect(held == f"{slot}-{saves}", f"round {n}: slot {slot} holds {held}, its last save told as done lost")


def kill_at_rename(driver, folder, *shims):
    kills = 10
    store = os.path.join(folder, "Varnok.conf")
    put(store, TWO_SLOTS)
    killing = dict(os.environ, LD_PRELOAD=":".join(shims), ASAN_OPTIONS="verify_asan_link_order=0")
    for n in range(kills):
        _, status = run(driver, store, f"set plname Убит-{n}\n" + SAVE_SLOT_1, env=killing)
        expect(status == -signal.SIGKILL, f"kill {n}: the driver ended with status {status}, not at the rename")
        expect(read_slot(driver, store, "save1")[0] == "Old", f"kill {n}: slot 1 changed")
    replies, status = run(driver, store, "set plname Живой\n" + SAVE_SLOT_1)
    expect(status == 0 and not messages(replies), f"the save after the kills: status {status}, {messages(replies)}")
    expect(read_slot(driver, store, "save1")[0] == "Живой", "the save after the kills did not land")
    expect(sorted(os.listdir(folder)) == ["Varnok.conf"], f"left beside it: {sorted(os.listdir(folder))}")


def run_case(case, check, driver, *extra):
    """Runs one case on a fresh folder and says how it went: the exit status."""
    with tempfile.TemporaryDirectory() as folder:
        try:
            check(driver, folder, *extra)
        except Fault as fault:
            print(f"FAILED: {case}: {fault}")
            return 1
    print(f"{case}: passed")
    return 0


CASES = {"too-large": too_large, "lock-not-file": lock_not_file, "lock-held": lock_held, "size-limit": size_limit,
         "two-links": two_links, "kill-at-rename": kill_at_rename}


def main(argv):
    if len(argv) not in (3, 5, 6) or argv[2] not in CASES or (len(argv) > 3 and argv[3] != "--shim"):
        print(__doc__, file=sys.stderr)
        return 2
    driver, case = os.path.abspath(argv[1]), argv[2]
    extra = [os.path.abspath(shim) for shim in argv[4:]]
    if case == "kill-at-rename" and not extra:
        print("kill-at-rename needs --shim", file=sys.stderr)
        return 2
    return run_case(case, CASES[case], driver, *extra)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
