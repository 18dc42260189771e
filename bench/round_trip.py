"""How long this machine takes to hand a byte to another process and have it back: the
price of every synchronous request one process makes of another (a Wine program of
Wine's server, an X client of its display), on one processor and across two."""
import os
import statistics
import time


def pipe_round_trip(parent_cpu, child_cpu, trips=5000):
    """Median microseconds for one byte to reach a process on child_cpu and come back."""
    to_child, from_parent = os.pipe()
    to_parent, from_child = os.pipe()
    pid = os.fork()
    if pid == 0:
        try:
            os.sched_setaffinity(0, {child_cpu})
            for _ in range(trips):
                os.write(from_child, os.read(to_child, 1))
        finally:
            os._exit(0)
    before = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {parent_cpu})
    try:
        times = []
        for _ in range(trips):
            start = time.perf_counter_ns()
            os.write(from_parent, b"x")
            os.read(to_parent, 1)
            times.append((time.perf_counter_ns() - start) / 1e3)
    finally:
        os.sched_setaffinity(0, before)
        os.waitpid(pid, 0)
        for fd in (to_child, from_parent, to_parent, from_child):
            os.close(fd)
    return statistics.median(times)


def described(cpus):
    """The two round trips, as a sentence for a benchmark's machine line."""
    first, *rest = sorted(cpus)
    same = pipe_round_trip(first, first)
    if not rest:
        return f"a pipe's round trip to another process {same:.0f} µs (median)"
    across = pipe_round_trip(first, rest[len(rest) // 2])
    return (f"a pipe's round trip to another process {same:.0f} µs on the same processor and {across:.0f} µs "
            "to one on another (medians)")
