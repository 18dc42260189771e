"""A desktop for the benchmarks that need one: a private Xvfb, a session bus, and a
home of their own, so that no setting or save of the user's is read or written."""
import contextlib
import os
import tempfile

import xvfb
from session_bus import session_bus


@contextlib.contextmanager
def session():
    """Yields the environment a program is run in on that desktop."""
    with tempfile.TemporaryDirectory() as home, xvfb.display() as display, session_bus() as bus:
        yield {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": home,
               "XDG_CONFIG_HOME": os.path.join(home, ".config"), "XDG_RUNTIME_DIR": home,
               "DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "DBUS_SESSION_BUS_ADDRESS": bus}
