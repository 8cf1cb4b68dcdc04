#!/usr/bin/python3
"""The speech test when Orca ends at its start: a stand-in `orca` on PATH
prints a line and exits at once, and the test reports what it printed, says
plainly when another Orca of the same user runs, and is skipped then (exit
77) except in CI. Needs neither Orca nor a display."""

import os
import stat
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_speech  # noqa: E402

REFUSAL = "Another Orca process is already running for this session."


class OrcaEndsAtStart(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="veltarin-fake-orca-")
        self.saved = {name: os.environ.get(name) for name in ("PATH", "CI")}
        os.environ["PATH"] = self.folder.name + os.pathsep + os.environ["PATH"]
        self.saved_others = check_speech.other_orcas

    def tearDown(self):
        check_speech.other_orcas = self.saved_others
        for name, value in self.saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        self.folder.cleanup()

    def fake_orca(self, printed, status):
        # A shell script: it lives for a moment only, so a real Orca starting
        # elsewhere on the machine meanwhile will hardly see it.
        path = os.path.join(self.folder.name, "orca")
        with open(path, "w") as script:
            script.write("#!/bin/sh\necho '%s'\nexit %d\n" % (printed, status))
        os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)

    def refusal(self):
        """What starting the screen reader raises."""
        desktop = check_speech.Desktop()
        try:
            with self.assertRaises(check_speech.OrcaDidNotStart) as caught:
                desktop.start_screen_reader()
        finally:
            desktop.__exit__(None, None, None)
        return caught.exception

    def test_report(self):
        cases = [
            # printed, status, other Orcas, CI, exit status, words of the report
            (REFUSAL, 1, [4242], None, check_speech.SKIP, ["another Orca of this user", "4242", REFUSAL]),
            (REFUSAL, 1, [4242, 4243], "true", 1, ["another Orca of this user", "4242, 4243", REFUSAL]),
            ("Traceback: no module named gi", 1, [], None, 1, ["status 1", "no module named gi"]),
            ("", 0, [], "true", 1, ["status 0", "(nothing)"]),
        ]
        for printed, status, others, ci, exit_status, words in cases:
            with self.subTest(printed=printed, others=others, ci=ci):
                self.fake_orca(printed, status)
                check_speech.other_orcas = lambda found=others: found
                if ci is None:
                    os.environ.pop("CI", None)
                else:
                    os.environ["CI"] = ci
                refusal = self.refusal()
                self.assertEqual(refusal.exit_status(), exit_status)
                for word in words:
                    self.assertIn(word, str(refusal))
                if not others:
                    self.assertNotIn("another Orca", str(refusal))

    def test_other_orcas_by_process_name(self):
        """Processes named exactly orca count, others not, in a stand-in for /proc."""
        proc = os.path.join(self.folder.name, "proc")
        for entry, name in (("7", "orca"), ("12", "orca-helper"), ("30", "python3"), ("41", "orca"), ("self", "orca")):
            os.makedirs(os.path.join(proc, entry))
            with open(os.path.join(proc, entry, "comm"), "w") as comm:
                comm.write(name + "\n")
        os.makedirs(os.path.join(proc, "55"))  # ended while being looked at: no comm left
        self.assertEqual(check_speech.other_orcas(proc), [7, 41])

if __name__ == "__main__":
    unittest.main()
