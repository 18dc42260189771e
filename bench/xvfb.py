"""A private Xvfb server for the benchmarks that need a real X display."""
import contextlib
import os
import subprocess


@contextlib.contextmanager
def server(width=1024, height=768):
    """Starts Xvfb on a free display number and yields its name (":N") and its process id
    (for a benchmark that places it on chosen processors).

    -noreset: a server resets itself when its last client leaves, and the next client
    to connect waits for that; a desktop's server has clients all the time."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        process.kill()
        raise RuntimeError("Xvfb did not start")
    try:
        yield f":{number}", process.pid
    finally:
        process.terminate()
        process.wait()


@contextlib.contextmanager
def display(width=1024, height=768):
    """As server(), yielding the display's name alone."""
    with server(width, height) as (name, _):
        yield name
