#!/usr/bin/env python3
# Run by bench/startup.sh, which starts the X server and passes its display.
"""Starts each program in turn and times it against the X server's own notifications.

Before a launch, the root window is watched for its children's creation and mapping
(SubstructureNotify); a Damage object on the new top-level window reports the first drawing
into it. The launch time is taken just before the fork, the event times as they are read,
so both programs carry the same small offsets.
"""
import ctypes
import os
import select
import signal
import statistics
import struct
import subprocess
import sys
import time

display, program, minimal, runs, idle, runtime_dir, scheduling = sys.argv[1:8]
runs = int(runs)
idle = float(idle)

try:
    xcb = ctypes.CDLL("libxcb.so.1")
    damage_lib = ctypes.CDLL("libxcb-damage.so.0")
except OSError as missing:
    print(f"startup: {missing} (Debian packages: libxcb1 libxcb-damage0)", file=sys.stderr)
    sys.exit(2)
libc = ctypes.CDLL(None)


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class ScreenIterator(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]


def declare(library, name, restype, *argtypes):
    function = getattr(library, name)
    function.restype = restype
    function.argtypes = list(argtypes)
    return function


P = ctypes.c_void_p
U8, U16, U32 = ctypes.c_uint8, ctypes.c_uint16, ctypes.c_uint32
connect = declare(xcb, "xcb_connect", P, ctypes.c_char_p, P)
has_error = declare(xcb, "xcb_connection_has_error", ctypes.c_int, P)
get_setup = declare(xcb, "xcb_get_setup", P, P)
roots = declare(xcb, "xcb_setup_roots_iterator", ScreenIterator, P)
change_attributes = declare(
    xcb, "xcb_change_window_attributes_checked", Cookie, P, U32, U32, P)
request_check = declare(xcb, "xcb_request_check", P, P, Cookie)
intern_atom = declare(xcb, "xcb_intern_atom", Cookie, P, U8, U16, ctypes.c_char_p)
intern_atom_reply = declare(xcb, "xcb_intern_atom_reply", P, P, Cookie, P)
get_property = declare(xcb, "xcb_get_property", Cookie, P, U8, U32, U32, U32, U32, U32)
get_property_reply = declare(xcb, "xcb_get_property_reply", P, P, Cookie, P)
file_descriptor = declare(xcb, "xcb_get_file_descriptor", ctypes.c_int, P)
poll_for_event = declare(xcb, "xcb_poll_for_event", P, P)
flush = declare(xcb, "xcb_flush", ctypes.c_int, P)
generate_id = declare(xcb, "xcb_generate_id", U32, P)
extension_data = declare(xcb, "xcb_get_extension_data", P, P, P)
damage_version = declare(damage_lib, "xcb_damage_query_version", Cookie, P, U32, U32)
damage_version_reply = declare(damage_lib, "xcb_damage_query_version_reply", P, P, Cookie, P)
damage_create = declare(damage_lib, "xcb_damage_create", Cookie, P, U32, U32, U8)
damage_destroy = declare(damage_lib, "xcb_damage_destroy", Cookie, P, U32)
free = declare(libc, "free", None, P)

CW_EVENT_MASK = 1 << 11
SUBSTRUCTURE_NOTIFY = 1 << 19
CREATE_NOTIFY, MAP_NOTIFY = 16, 19
DAMAGE_REPORT_NON_EMPTY = 3
CARDINAL = 6


def fail(message):
    print(f"startup: {message}", file=sys.stderr)
    sys.exit(2)


connection = connect(display.encode(), None)
if has_error(connection):
    fail(f"cannot connect to the X display {display}")
root = struct.unpack_from("=I", ctypes.string_at(roots(get_setup(connection)).data, 4))[0]

mask = U32(SUBSTRUCTURE_NOTIFY)
error = request_check(connection,
                      change_attributes(connection, root, CW_EVENT_MASK, ctypes.byref(mask)))
if error:
    free(error)
    fail("cannot watch the root window")

reply = damage_version_reply(connection, damage_version(connection, 1, 1), None)
if not reply:
    fail("the X server has no Damage extension")
free(reply)
damage_id = ctypes.addressof(ctypes.c_char.in_dll(damage_lib, "xcb_damage_id"))
damage_extension = extension_data(connection, damage_id)
damage_notify = ctypes.string_at(damage_extension, 12)[10]

name = b"_NET_WM_PID"
reply = intern_atom_reply(connection, intern_atom(connection, 0, len(name), name), None)
net_wm_pid = struct.unpack_from("=I", ctypes.string_at(reply, 12), 8)[0]
free(reply)

fd = file_descriptor(connection)


def window_pid(window):
    """The process that says it owns the window (_NET_WM_PID), or None."""
    reply = get_property_reply(
        connection, get_property(connection, 0, window, net_wm_pid, CARDINAL, 0, 1), None)
    if not reply:
        return None
    header = ctypes.string_at(reply, 36)
    free(reply)
    format_, value_length = header[1], struct.unpack_from("=I", header, 16)[0]
    if format_ != 32 or value_length != 1:
        return None
    return struct.unpack_from("=I", header, 32)[0]


def next_event(deadline):
    """The next X event as (bytes, time read), or None when the deadline passes."""
    while True:
        event = poll_for_event(connection)
        if event:
            now = time.perf_counter()
            data = ctypes.string_at(event, 32)
            free(event)
            return data, now
        if has_error(connection):
            fail("lost the connection to the X display")
        left = deadline - time.perf_counter()
        if left <= 0:
            return None
        select.select([fd], [], [], left)


def drain():
    while next_event(time.perf_counter()):
        pass


def memory_kib(pid):
    """RSS, PSS and anonymous memory in KiB; the last two are None where smaps_rollup is not
    readable."""
    rss = pss = anonymous = None
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    try:
        with open(f"/proc/{pid}/smaps_rollup") as rollup:
            for line in rollup:
                if line.startswith("Pss:"):
                    pss = int(line.split()[1])
                elif line.startswith("Anonymous:"):
                    anonymous = int(line.split()[1])
    except OSError:
        pass
    return rss, pss, anonymous


# Both programs see exactly this environment, so fonts, locale and platform are the same.
environment = {
    "PATH": "/usr/bin:/bin",
    "HOME": os.environ.get("HOME", "/root"),
    "DISPLAY": display,
    "XDG_RUNTIME_DIR": runtime_dir,
    "QT_QPA_PLATFORM": "xcb",
    "LANG": "C.UTF-8",
    "LC_ALL": "C.UTF-8",
}


def measure(binary):
    """One launch: (seconds to shown, seconds to painted, RSS, PSS, anonymous memory in KiB)."""
    drain()
    windows = {}  # every new top-level window: its Damage object
    shown = painted = None
    window = None
    messages = open(os.path.join(runtime_dir, "messages"), "w+b")
    start = time.perf_counter()
    child = subprocess.Popen([binary], env=environment, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=messages)
    try:
        deadline = start + 30
        while painted is None:
            got = next_event(deadline)
            if got is None:
                raise TimeoutError
            data, when = got
            kind = data[0] & 0x7F
            if kind == CREATE_NOTIFY:
                # Watched from its creation on: the first drawing needs the map and an expose
                # to travel to the program and back first, so it cannot slip past.
                parent, created = struct.unpack_from("=II", data, 4)
                if parent == root:
                    damage = generate_id(connection)
                    damage_create(connection, damage, created, DAMAGE_REPORT_NON_EMPTY)
                    flush(connection)
                    windows[created] = damage
            elif kind == MAP_NOTIFY and shown is None:
                event_window, mapped = struct.unpack_from("=II", data, 4)
                override_redirect = data[12]
                if (event_window == root and not override_redirect
                        and window_pid(mapped) == child.pid):
                    shown, window = when, mapped
            elif kind == damage_notify and shown is not None:
                drawable = struct.unpack_from("=I", data, 4)[0]
                if drawable == window:
                    painted = when
        time.sleep(idle)
        if child.poll() is not None:
            messages.seek(0)
            fail(f"{binary} quit by itself: {messages.read().decode(errors='replace')}")
        memory = memory_kib(child.pid)
    except TimeoutError:
        fail(f"{binary} showed no window within 30 s")
    finally:
        for damage in windows.values():
            damage_destroy(connection, damage)
        flush(connection)
        if child.poll() is None:
            child.send_signal(signal.SIGTERM)
        child.wait()
        messages.close()
    return (shown - start, painted - start) + memory


names = {program: "namrix", minimal: "minimal window"}
results = {program: [], minimal: []}
# One unmeasured launch each, so both start with the libraries and fonts in the page cache.
for binary in (minimal, program):
    measure(binary)
for run in range(runs):
    # Alternate which goes first, so neither always follows the other.
    order = (minimal, program) if run % 2 == 0 else (program, minimal)
    for binary in order:
        results[binary].append(measure(binary))
    print(f"run {run + 1}/{runs}: " + "  ".join(
        f"{names[b]} {results[b][-1][0] * 1000:.1f}/{results[b][-1][1] * 1000:.1f} ms"
        for b in (program, minimal)), file=sys.stderr)


def median(binary, column):
    values = [r[column] for r in results[binary] if r[column] is not None]
    return statistics.median(values) if values else None


# Anonymous memory has no target: it tells how much of RSS and PSS the programs allocated
# themselves rather than mapped from libraries and fonts.
rows = [("shown", 0, 1000, "ms", 1.3), ("painted", 1, 1000, "ms", 1.3),
        ("RSS", 2, 1 / 1024, "MiB", 1.25), ("PSS", 3, 1 / 1024, "MiB", 1.25),
        ("anon", 4, 1 / 1024, "MiB", None)]
missed = []
print(f"medians of {runs} runs each, idle {idle:g} s before memory is read; {scheduling}")
print(f"{'':8} {'namrix':>10} {'minimal':>10} {'ratio':>7} {'target':>7}")
for label, column, scale, unit, target in rows:
    ours, theirs = median(program, column), median(minimal, column)
    if ours is None or theirs is None:
        print(f"{label:8} {'-':>10} {'-':>10}    (not readable here)")
        continue
    ratio = ours / theirs
    line = f"{label:8} {ours * scale:>7.1f} {unit:3}{theirs * scale:>7.1f} {unit:3}{ratio:>6.2f}x"
    if target is None:
        print(line)
        continue
    verdict = "ok" if ratio <= target else "MISSED"
    if ratio > target:
        missed.append(label)
    print(f"{line} {target:>6.2f}x  {verdict}")
if missed:
    print("targets missed: " + ", ".join(missed))
    sys.exit(1)
print("all targets met")
