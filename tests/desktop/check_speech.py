#!/usr/bin/python3
"""What a screen-reader user hears: starts the program under a virtual X
display with its own D-Bus session, the desktop's accessibility bus and the
Orca screen reader, drives it by keyboard (xdotool) and through AT-SPI
(pyatspi) where that is steadier, and checks the lines Orca speaks, as its
debug log records them ("SPEECH OUTPUT: '...'"). Also checks the
accessibility tree: every showing control has a role and a name, the fields
of a panel have distinct names, each panel is named and each table value is
named with its headings.

Usage: check_speech.py PROGRAM

Each case waits for its spoken line with a deadline instead of sleeping.
Without Orca the check fails when CI=true and is skipped (exit 77) elsewhere;
so it is where Orca refuses to start because another Orca of the same user
runs on the machine. Any other early end of Orca fails, with what it printed.
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Deadlines: generous for a loaded machine; a passing run waits far less.
START_SECONDS = 60
SPEECH_SECONDS = 20
NEEDED = ["Xvfb", "openbox", "orca", "xdotool", "dbus-run-session", "/usr/libexec/at-spi-bus-launcher"]


def missing_tools():
    missing = [tool for tool in NEEDED if not shutil.which(tool)]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    missing = missing_tools()
    if missing:
        print("missing: " + ", ".join(missing), file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") == "true" else SKIP)
    # Its own session bus: the accessibility bus and Orca belong to it alone.
    if os.environ.get("VELTARIN_SPEECH_SESSION") != "1":
        env = dict(os.environ, VELTARIN_SPEECH_SESSION="1")
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv], env)
    try:
        with Desktop() as desktop:
            failures = run_cases(desktop, sys.argv[1])
    except OrcaDidNotStart as refusal:
        print(refusal, file=sys.stderr)
        sys.exit(refusal.exit_status())
    if failures:
        print("\n".join(["FAIL"] + failures), file=sys.stderr)
        sys.exit(1)
    print("all speech cases passed")


class Desktop:
    """Xvfb on a free display, the accessibility bus, a window manager and Orca."""

    def __init__(self):
        self.processes = []
        self.folder = tempfile.mkdtemp(prefix="veltarin-speech-")
        self.log = os.path.join(self.folder, "orca.log")
        self.speech = Speech(self.log)

    def __enter__(self):
        try:
            self.set_up()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def set_up(self):
        reader, writer = os.pipe()
        self.start(["Xvfb", "-displayfd", str(writer), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                   pass_fds=[writer])
        os.close(writer)
        display = read_line(reader, START_SECONDS)
        os.close(reader)
        os.environ.update(DISPLAY=":" + display, GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="0")
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_until(accessibility_bus_ready, "the accessibility bus", START_SECONDS)
        self.start(["openbox"])
        self.start_screen_reader()

    def start_screen_reader(self):
        """Starts Orca and waits until it says it is on; raises
        OrcaDidNotStart should it end before."""
        prefs = os.path.join(self.folder, "orca")
        os.mkdir(prefs)
        # Orca in English, so the roles it speaks are known words.
        write_silent_speech(self.folder, prefs)
        orca_env = dict(os.environ, LANG="C.UTF-8", LANGUAGE="en", LC_ALL="C.UTF-8", PYTHONPATH=self.folder)
        orca = self.start(["orca", "-u", prefs, "--debug-file", self.log], env=orca_env)
        deadline = time.monotonic() + START_SECONDS
        while True:
            try:
                return self.speech.expect(r"^Screen reader on", 0.5)
            except AssertionError:
                if orca.poll() is not None:
                    with open(self.output_path("orca"), errors="replace") as output:
                        raise OrcaDidNotStart(orca.returncode, output.read(), other_orcas())
                if time.monotonic() > deadline:
                    raise

    def output_path(self, command):
        """The file that holds what a started command printed."""
        return os.path.join(self.folder, os.path.basename(command) + ".out")

    def start(self, command, **options):
        output = open(self.output_path(command[0]), "ab")
        process = subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, start_new_session=True, **options)
        output.close()
        self.processes.append(process)
        return process

    def __exit__(self, *error):
        for process in reversed(self.processes):
            stop(process)
        if error[0]:
            self.speech.read()
            if self.speech.spoken:
                print("--- speech\n" + "\n".join(self.speech.spoken), file=sys.stderr)
        if not os.environ.get("VELTARIN_SPEECH_KEEP"):
            shutil.rmtree(self.folder, ignore_errors=True)
        return False


# A speech server for Orca that makes no sound: Orca logs every line it
# speaks before handing it to the server, and the test needs neither a sound
# device nor a speech synthesizer (nor would it reach the user's). It flushes
# Orca's buffered log, so each spoken line can be read at once.
SILENT_SPEECH = """
from orca import debug, speechserver

def flush():
    if debug.debugFile:
        debug.debugFile.flush()

class SpeechServer(speechserver.SpeechServer):
    def speak(self, text=None, acss=None, interrupt=True):
        flush()

    def speakCharacter(self, character, acss=None):
        flush()

    def speakKeyEvent(self, event, acss=None):
        flush()

    @staticmethod
    def getFactoryName():
        return "silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer()

    def getInfo(self):
        return ["silent", "silent"]

    def getVoiceFamilies(self):
        return []
"""


def write_silent_speech(folder, prefs):
    with open(os.path.join(folder, "veltarin_silent_speech.py"), "w") as module:
        module.write(SILENT_SPEECH)
    silent = {"speechServerFactory": "veltarin_silent_speech", "speechServerInfo": None}
    profile = {"profile": ["Default", "default"], **silent}
    with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
        json.dump({"general": {**profile, "activeProfile": profile["profile"]}, "profiles": {"default": profile},
                   "pronunciations": {}, "keybindings": {}}, settings)


class OrcaDidNotStart(Exception):
    """Orca ended before it said it was on."""

    def __init__(self, status, printed, others):
        self.status = status
        self.printed = printed.strip() or "(nothing)"
        self.others = others
        super().__init__(self.explanation())

    def explanation(self):
        said = "Orca ended at its start with status %d; it printed:\n%s" % (self.status, self.printed)
        if not self.others:
            return said
        return ("another Orca of this user runs on this machine (process %s), and Orca starts only once per user, "
                "whatever the session: stop it, or run the test as another user.\n%s"
                % (", ".join(map(str, self.others)), said))

    def exit_status(self):
        """Skipped where another Orca runs, except in CI; a failure otherwise."""
        return SKIP if self.others and os.environ.get("CI") != "true" else 1


def other_orcas(proc="/proc"):
    """The processes named orca that this user runs, as Orca itself looks
    for them before it starts."""
    found = []
    for pid in sorted(filter(str.isdigit, os.listdir(proc)), key=int):
        try:
            with open(os.path.join(proc, pid, "comm")) as comm:
                if comm.read().strip() == "orca" and os.stat(os.path.join(proc, pid)).st_uid == os.getuid():
                    found.append(int(pid))
        except OSError:  # a process that has just ended
            pass
    return found


def stop(process):
    if process.poll() is None:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def wait_until(probe, what, seconds):
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise AssertionError("not found: " + what)
        time.sleep(0.05)


def accessibility_bus_ready():
    # Asks whether the launcher owns its name; asking the name itself would
    # have D-Bus start a second launcher.
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
           "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
    reply = subprocess.run(ask, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    return "boolean true" in reply


def read_line(fd, seconds):
    deadline = time.monotonic() + seconds
    text = b""
    while not text.endswith(b"\n"):
        if time.monotonic() > deadline:
            raise TimeoutError("Xvfb did not report its display")
        text += os.read(fd, 64)
    return text.decode().strip()


class Program:
    """The program on the desktop, reached through AT-SPI and the keyboard."""

    def __init__(self, desktop, path, locale, arguments=()):
        self.desktop = desktop
        self.speech = desktop.speech
        env = dict(os.environ, LANG=locale, LC_ALL=locale, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.process = desktop.start([path, *arguments], env=env)
        # The window's title, or at once its first focused button: Orca may
        # skip a title it has just spoken for the program's last run.
        first = DESIGN_START if "--design" in arguments else MAIN_START
        self.speech.expect(first, START_SECONDS)
        self.app = self.wait_for(self.find_app, "the program on the accessibility bus")

    def close(self):
        stop(self.process)

    def output_tail(self, lines=40):
        """The last lines the program printed: a sanitizer's report, or Qt's
        own message before it ended."""
        with open(self.desktop.output_path(self.process.args[0]), errors="replace") as output:
            return "".join(output.readlines()[-lines:])

    def wait_for(self, probe, what, seconds=SPEECH_SECONDS):
        return wait_until(probe, what, seconds)

    def find_app(self):
        import pyatspi
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def showing(self, root=None):
        """Every showing object under the active window, depth first."""
        import pyatspi
        stack = [root] if root else [w for w in self.app if w and w.getState().contains(pyatspi.STATE_ACTIVE)]
        while stack:
            node = stack.pop()
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            yield node
            stack.extend(reversed([child for child in node if child is not None]))

    def control(self, name, role=None, focusable=False, exact=False):
        """The showing control whose name starts with `name` (or is `name`),
        one that can take the focus where `focusable`."""
        import pyatspi

        def probe():
            for node in self.showing():
                named = node.name == name if exact else node.name.startswith(name)
                if named and (role is None or node.getRoleName() == role) and \
                        (not focusable or node.getState().contains(pyatspi.STATE_FOCUSABLE)):
                    return node
            return None
        return self.wait_for(probe, "%s %s" % (role or "control", name))

    def focus(self, name, role=None, exact=False):
        import pyatspi
        if role == "combo box":
            # Qt offers no focus action on a list: Shift+Tab back to it from the
            # panel's field, as a user does.
            for _ in range(8):
                if self.shift_tab_reaches_list():
                    return None
            raise AssertionError("Shift+Tab did not reach a list")
        node = self.control(name, role, focusable=True, exact=exact)
        node.queryComponent().grabFocus()
        self.wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), "focus on " + name)
        return node

    def shift_tab_reaches_list(self, seconds=5):
        """Presses Shift+Tab and tells whether the focus came to a list:
        Orca speaks it, or the focus is seen on it. Orca may take the new
        focus in with the events before it and stay silent (its own race,
        let pass as in focused_and_heard). The focus seen elsewhere with
        speech heard is a control passed on the way."""
        def focus_seen():
            return [(node.getRoleName(), node.name) for node in self.focused()]
        before = focus_seen()
        self.keys("shift+Tab")
        deadline = time.monotonic() + seconds
        heard = False
        while time.monotonic() < deadline:
            lines = self.speech.lines_within(0.2)
            if any("combo box" in line for line in lines):
                return True
            heard = heard or bool(lines)
            now = focus_seen()
            lists = [name for role, name in now if role == "combo box"]
            if lists:
                try:
                    self.speech.expect("combo box", 2)
                except AssertionError:
                    print("  note: Orca did not speak the list " + lists[0], flush=True)
                return True
            if heard and now != before:
                return False
        return False

    def focused(self, accept=lambda node: True):
        """Each showing object that has the focus and that `accept` takes: a
        window's container may hold the focus together with its control."""
        import pyatspi
        return (node for node in self.showing() if node.getState().contains(pyatspi.STATE_FOCUSED) and accept(node))

    def focused_control(self, name):
        return next(self.focused(lambda node: node.name.startswith(name)), None)

    def focused_field(self):
        """The field that has the focus."""
        return next(self.focused(lambda node: node.getRoleName() == "text"), None)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "20", text], check=True)

    def fill(self, name, text):
        """Puts `text` into the field named `name`, as typed."""
        self.focus(name, "text")
        self.type_here(text)

    def type_here(self, text):
        """Types `text` into the focused field in place of its text; types it
        again should a loaded machine lose a key."""
        field = self.wait_for(self.focused_field, "a focused field")
        for _ in range(3):
            self.keys("ctrl+a", "BackSpace")
            self.type(text)
            try:
                self.wait_for(lambda: field.queryText().getText(0, -1) == text, "typed text", 5)
                return
            except AssertionError:
                pass
        raise AssertionError("%s not typed into %s (it holds %s)" % (text, field.name, field.queryText().getText(0, -1)))


MAIN_TITLE = "Вельтарин (v1.3 Beta)"
DESIGN_TITLE = "Вельтарин: проектирование"
MAIN_START = r"^(Вельтарин \(v1\.3 Beta\)$|L-длина push button)"
DESIGN_START = r"^(Вельтарин: проектирование$|Нагреватель push button)"


# Steps of a case, each a function of the program.

def fill(field, text):
    return lambda program: program.fill(field, text)


def press(*keys):
    return lambda program: program.keys(*keys)


def typed(text):
    return lambda program: program.type_here(text)


def focus(name, role):
    return lambda program: program.focus(name, role)


def hear(*patterns):
    """Each pattern in a spoken line, in any order."""
    return lambda program: program.speech.expect_all(patterns)


def spoken_notification(text):
    """Orca speaks a notification as "notification", its text and a full stop."""
    return "^notification " + re.escape(text) + r"\.?$"


def notification(text):
    return hear(spoken_notification(text))


def mode(button, panel, field):
    """A mode button pressed with Enter: the panel is named, then the focused
    field (its name first)."""
    return [focus(button, "push button"), press("Return"), notification(panel), focused_and_heard(field)]


def focused_and_heard(name):
    """The control named `name` has the focus, and Orca speaks it. Orca may
    catch up on the new focus while it presents the events before, and then
    takes it as known and stays silent: that race of Orca's own is let pass
    once the focus is seen where it belongs."""
    def step(program):
        program.wait_for(lambda: program.focused_control(name), "focus on " + name)
        try:
            program.speech.expect("^" + re.escape(name), 5)
        except AssertionError:
            print("  note: Orca did not repeat the focus on " + name, flush=True)
    return step


def back_in_window(title, control, role="push button"):
    """Closing a window gives the focus back to the window `title`'s control,
    and Orca speaks the title and the control. On a loaded machine Orca may
    take in the window and the focus together and speak only the control:
    that race of Orca's own is let pass once the control is heard and seen
    to have the focus."""
    def step(program):
        start = program.speech.next
        program.speech.expect("^" + re.escape(control) + " " + role)
        program.wait_for(lambda: program.focused_control(control), "focus on " + control)
        if not any(re.search("^" + re.escape(title) + r"\.?$", line) for line in program.speech.spoken[start:]):
            print("  note: Orca did not speak the title " + title, flush=True)
    return step


def variant(button, panel):
    """A variant radio button chosen with Space: the panel is named."""
    return [focus(button, "radio button"), press("space"), notification(panel)]


def result(text):
    """Enter in the focused field: the result with its unit."""
    return [press("Return"), notification(text)]


def error(message, field, title=MAIN_TITLE):
    """The error window speaks its message; its OK, pressed with Enter, brings
    the window `title` back with the focus in the field."""
    return [press("Return"), notification(message), hear("^OK push button"), press("Return"),
            back_in_window(title, field, "text")]


def results(text):
    """Enter in the focused field: the results, each after its caption, in
    one notification that begins with `text`."""
    return [press("Return"), hear("^notification " + re.escape(text))]


def closed_program(program):
    """Closing the window with the window manager's Alt+F4 ends the program,
    with status 0."""
    if program.process.poll() is not None:
        raise AssertionError("the program had ended before, with status %d" % program.process.returncode)
    program.keys("alt+F4")
    program.wait_for(lambda: program.process.poll() is not None, "the program's end")
    if program.process.returncode != 0:
        raise AssertionError("the program ended with status %d; its last output:\n%s"
                             % (program.process.returncode, program.output_tail()))


def check_tree(program):
    """Every showing control has a role and a name; the fields of a panel have
    distinct names; table values carry their headings."""
    problems = []
    fields = {}
    for node in program.showing():
        role, name = node.getRoleName(), node.name
        if not role or role == "unknown" or not name:
            problems.append("%s without a name or role" % (role or "object"))
        if role == "text":
            panel = node.parent
            while panel and panel.getRoleName() != "panel":
                panel = panel.parent
            key = (panel.name if panel else "", name)
            if key in fields:
                problems.append("two fields named %s in %s" % (name, key[0]))
            fields[key] = node
        if role == "label" and re.fullmatch(r"[0-9]+(,[0-9]+)?", name):
            inside = node.parent.name if node.parent else ""
            if inside.startswith(("Таблица", "Допустимые")):
                problems.append("table value %s without its heading" % name)
    if problems:
        raise AssertionError("; ".join(problems))


def focused_label(name):
    """A label given the focus, as a click gives it to a result, is spoken by
    its name: a result of the design window with its caption and unit."""
    return [lambda program: program.focus(name, "label", exact=True), hear("^" + re.escape(name) + " label")]


def reviewed(spoken):
    """Orca's flat review, line by line down from the focus, reaches a line
    holding `spoken`: a table's value with its row's heading, a result with
    its caption. Flat review takes the window as Orca last saw it; should
    Orca not yet have seen the line, the review is left and entered again."""
    def step(program):
        heard = []
        for _ in range(3):
            program.keys("KP_Subtract")
            program.speech.expect("^Entering flat review")
            for _ in range(12):
                program.keys("KP_Page_Up")
                lines = program.speech.lines_within(5)
                heard += lines
                if any(spoken in line for line in lines):
                    program.keys("KP_Subtract")
                    program.speech.expect("^Leaving flat review")
                    return
                if not lines:
                    break
            program.keys("KP_Subtract")
            program.speech.expect("^Leaving flat review")
        raise AssertionError("flat review did not reach: %s\n  heard: %s" % (spoken, "\n         ".join(heard)))
    return step


ABOUT = ("Вельтарин Версия: 1.3 Дата создания: 15.10.2001 Разработка: проект Вельтарин Замечания и предложения "
         "присылайте через трекер задач или обсуждения Программа бесплатна и распространяется свободно © Проект "
         "Вельтарин. Все права защищены Новые версии выходят на странице проекта")

# The cases, in the order they run: each starts where the one before ended.
# Flat review hears the panel of each mode and variant chosen after a review
# that passed over that panel hidden.
CASES = [
    ("tree at start", [check_tree]),
    ("resistance", [fill("Введите диаметр провода (мм)", "0,5"), fill("Введите длину провода (м)", "10"),
                    *result("0,889 Ом"), reviewed("0,889"), *focused_label("0,889")]),
    ("not a number", [fill("Введите длину провода (м)", "10x"), *error("НЕВЕРНАЯ ЗАПИСЬ ЧИСЛА", "Введите длину провода (м)")]),
    ("zero diameter", [fill("Введите длину провода (м)", "10"), fill("Введите диаметр провода (мм)", "0"),
                       *error("ПАРАМЕТР НЕ МОЖЕТ ПРИНИМАТЬ НУЛЕВОЕ ЗНАЧЕНИЕ", "Введите диаметр провода (мм)")]),
    ("material chosen", [focus("", "combo box"), press("Down"), notification("P= 0,0281")]),
    ("own coefficient", [press("End"), fill("Введите собственное значение", "0,05"), press("Return"),
                         notification("P= 0,05")]),
    ("length", [*mode("L-длина", "Расчет длины провода при известном сопротивлении и диаметре",
                      "Введите сопротивление провода (Ом)"),
                typed("1"), press("Tab"), typed("1"), *result("44,8571428571429 Метров"), reviewed("Метров"),
                check_tree]),
    ("temperature", [*mode("R-сопротивление", "Расчет сопротивления провода", "Введите диаметр провода (мм)"),
                     *variant("Расчет сопротивления провода при нестандартной температуре",
                              "Расчет сопротивления провода при нестандартной температуре"),
                     fill("Введите сопротивление провода (Ом)", "10"),
                     fill("Введите температуру провода (град. по С)", "118"), *result("14 Ом"), reviewed("14"),
                     check_tree]),
    ("area", [*mode("S-площадь", "Перевод диаметра провода в площадь поперечного сечения и наоборот",
                    "Введите диаметр провода (мм)"), typed("1"), *result("0,785 ММ КВ."), check_tree]),
    ("current", [*mode("I-сила тока", "Расчет силы тока при заданной норме плотности тока",
                       "Введите плотность тока (А/мм)"),
                 typed("3"), fill("Введите диаметр повода (мм)", "1"), *result("2,355 Ампер"), check_tree]),
    ("fusing current", [*variant("Рассчет тока плавления тонких проволочек (до 0,2 мм)",
                                 "Рассчет тока плавления тонких проволочек (до 0,2 мм)"),
                        fill("Введите диаметр провода (мм)", "0,039"), *result("1 Ампер"), check_tree]),
    ("zero coefficient", [focus("", "combo box"), press("End"),
                          fill("Введите собственное значение", "0"), press("Return"), notification("k= 0"),
                          fill("Введите диаметр провода (мм)", "0,039"),
                          *error("ПАРАМЕТР НЕ МОЖЕТ РАВНЯТЬСЯ НУЛЮ", "Введите диаметр провода (мм)")]),
    ("diameter", [*mode("D-диаметр", "Расчет диаметра провода при заданной силе тока", "Введите силу тока (А)"),
                  typed("100"), fill("Введите плотность тока (А/мм)", "1,27"), *result("10 ММ"), check_tree]),
    ("default error box", [fill("Введите плотность тока (А/мм)", "0"), press("Return"),
                           hear("Floating point division by zero"), press("Return"),
                           back_in_window(MAIN_TITLE, "Введите плотность тока (А/мм)", "text")]),
    ("fusing diameter", [*variant("Расчет диаметра провода при известной силе тока плавления",
                                  "Расчет диаметра провода при известной силе тока плавления"),
                         fill("Введите ток плавления провода", "10"), *result("0,345 ММ"), check_tree]),
    ("heating table", [*mode("Таблицы", "Таблица для расчета нагревательных элементов",
                             "Таблица для расчета нагревательных элементов"), check_tree,
                       reviewed("Диаметр нихромовой проволоки при температуре 700 С (мм): 0,45")]),
    ("copper table", [*variant("Таблица допустимых нагрузок медных проводов",
                               "Таблица допустимых нагрузок медных проводов"), check_tree]),
    ("about", [focus("О программе", "push button"), press("Return"), notification(ABOUT), hear("^OK push button"),
               press("Return"), back_in_window(MAIN_TITLE, "О программе")]),
]

HEATER_WARNING = ("Предупреждение: диаметр тоньше, чем по таблице нагревательных элементов для тока "
                  "4,54545454545455 А: 0,65 мм")

# The design window (veltarin --design): results, a warning and an error
# message spoken; each result heard again with its caption, on the focus and
# in flat review, in each mode after a review in the mode before; the
# section's table opened and closed; the fault mode's verdict heard;
# closing the window ends the program.
DESIGN_CASES = [
    ("design tree at start", [check_tree]),
    ("design gauge", [fill("Размер", "24"),
                      *results("Размер: 24; Диаметр: 0,510559227062572 мм; Площадь: 0,204626518605904 мм кв.; "
                               "Сопротивление 1 м: 0,0852608211235854 Ом"),
                      *focused_label("Диаметр: 0,510559227062572 мм"),
                      reviewed("Площадь: 0,204626518605904 мм кв.")]),
    ("design heater warning", [*mode("Нагреватель", "Расчет нагревательного элемента по мощности и напряжению",
                                     "Мощность (Вт)"),
                               typed("1000"), fill("Напряжение (В)", "220"), *focused_label("Ток"),
                               fill("Диаметр провода (мм)", "0,1"),
                               *results("Ток: 4,54545454545455 А;"), notification(HEATER_WARNING), check_tree,
                               *focused_label("Ток: 4,54545454545455 А"), *focused_label("Число витков"),
                               reviewed(HEATER_WARNING)]),
    ("design error", [fill("Мощность (Вт)", "0"),
                      *error("Мощность (Вт): МОЩНОСТЬ ДОЛЖНА БЫТЬ БОЛЬШЕ НУЛЯ", "Мощность (Вт)", DESIGN_TITLE),
                      *focused_label("Ток")]),
    ("design drop", [*mode("Падение напряжения", "Расчет падения напряжения и потерь в линии", "Ток (А)"),
                     typed("16"), fill("Длина линии (м)", "50"), fill("Площадь сечения (мм кв.)", "1,5"),
                     fill("Напряжение (В)", "230"),
                     *results("Падение напряжения: 18,6666666666667 В; Потери мощности: 298,666666666667 Вт;"),
                     reviewed("Потери мощности: 298,666666666667 Вт"),
                     *focused_label("Падение напряжения в процентах: 8,11594202898551 %"), check_tree]),
    ("design section", [*mode("Сечение по току", "Расчет сечения провода и кабеля по допустимому длительному току",
                              "Ток (А)"),
                        typed("16"), *results("Расчетный ток: 16 А; Поправочный коэффициент: 1; Сечение по нагреву: 1 мм кв.; "
                                              "Допустимый ток сечения по нагреву: 17 А; Сечение: 1 мм кв.; "
                                              "Допустимый ток: 17 А"), check_tree]),
    ("design section table", [focus("Таблица", "push button"), press("Return"),
                              notification("Материал: медь. Отмечен столбец «Открыто» и сечение 1 мм кв.: 17 А по таблице."),
                              hear("^OK push button"), check_tree, press("Return"),
                              back_in_window(DESIGN_TITLE, "Таблица")]),
    ("design fault verdict", [*mode("Отключение при КЗ", "Проверка отключения однофазного КЗ в конце линии",
                                    "Напряжение (В)"),
                              typed("230"), fill("Длина линии (м)", "40"), fill("Сечение фазы (мм кв.)", "2,5"),
                              fill("Ze (Ом)", "0,8"), fill("Ток автомата (А)", "16"),
                              *results("Сопротивление петли линии: 0,66528 Ом; Сопротивление петли: 1,46528 Ом; "
                                       "Ток однофазного КЗ: 156,966586590959 А; Ток срабатывания защиты: 160 А; "
                                       "Отключение: не обеспечено;"),
                              *focused_label("Отключение: не обеспечено"), check_tree]),
    ("design window closed", [closed_program]),
]

# Under a locale whose separator is the point.
POINT_CASES = [
    ("resistance, point", [fill("Введите диаметр провода (мм)", "0.5"), fill("Введите длину провода (м)", "10"),
                           *result("0.889 Ом")]),
]


def run_cases(desktop, path):
    failures = []
    for locale, cases, arguments in (("ru_RU.UTF-8", CASES, ()), ("en_US.UTF-8", POINT_CASES, ()),
                                     ("ru_RU.UTF-8", DESIGN_CASES, ("--design",))):
        program = Program(desktop, path, locale, arguments)
        try:
            for name, steps in cases:
                started = time.monotonic()
                try:
                    for step in steps:
                        step(program)
                    print("PASS %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
                except AssertionError as failure:
                    print("FAIL %s: %s" % (name, failure), flush=True)
                    failures.append("%s: %s" % (name, failure))
                    # Escape closes an error or about window left open.
                    program.keys("Escape")
                    program.speech.skip()
        finally:
            program.close()
    return failures


class Speech:
    """The lines Orca spoke, read from its debug log as they come."""

    # The text, then an optional voice and the voice's settings.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?(?:\{[^{}]*\}|\[.*\]|None)?\s*$")

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.spoken = []  # every line spoken so far
        self.next = 0  # the first line a search looks at

    def read(self):
        if not os.path.exists(self.log):
            return
        with open(self.log, "rb") as file:
            file.seek(self.offset)
            data = file.read()
        end = data.rfind(b"\n") + 1
        self.offset += end
        for line in data[:end].decode("utf-8", "replace").splitlines():
            match = self.LINE.search(line)
            if match:
                self.spoken.append(match.group(1).strip())

    def expect_all(self, patterns, seconds=SPEECH_SECONDS):
        """Waits until each pattern is in a spoken line, in any order; later
        searches look after the last of them."""
        start = self.next
        last = start
        for pattern in patterns:
            self.next = start
            self.expect(pattern, seconds)
            last = max(last, self.next)
        self.next = last

    def lines_within(self, seconds):
        """The lines spoken from now until `seconds` pass with nothing new."""
        lines = []
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.read()
            if self.next < len(self.spoken):
                lines += self.spoken[self.next:]
                self.next = len(self.spoken)
                if lines:
                    return lines
            time.sleep(0.05)
        return lines

    def skip(self):
        """Looks only at what is spoken from now on."""
        self.read()
        self.next = len(self.spoken)

    def expect(self, pattern, seconds=SPEECH_SECONDS):
        """Waits for a spoken line matching `pattern`; later searches look after it."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            for index in range(self.next, len(self.spoken)):
                if regex.search(self.spoken[index]):
                    self.next = index + 1
                    return self.spoken[index]
            if time.monotonic() > deadline:
                heard = self.spoken[self.next:] or ["(nothing)"]
                raise AssertionError("not spoken: %s\n  heard: %s" % (pattern, "\n         ".join(heard)))
            time.sleep(0.05)


if __name__ == "__main__":
    main()
