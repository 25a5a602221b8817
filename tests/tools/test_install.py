"""How ./play and ./check install the Debian packages that they lack, against stand-ins for apt and its helpers."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
INSTALLED = "g++", "cmake"
WANTED = "# Building\ng++ cmake\n# Tests\nxvfb xdotool\n"

# Each stand-in writes its name and arguments to the log; sudo and su then run what they were given.
STAND_INS = {
    "dpkg-query": 'echo "dpkg-query $*" >>"$LOG"; case " $INSTALLED " in *" ${@: -1} "*) echo installed ;; '
    "*) echo not-installed ;; esac",
    # Like apt, it is quiet with -qq but for what dpkg says of each package; told to fail, it says why.
    "apt-get": 'echo "apt-get $* ($DEBIAN_FRONTEND)" >>"$LOG"; [[ $1 == install ]] || exit 0; '
    'if [[ -n ${FAIL:-} ]]; then echo "E: Unable to locate package xdotool" >&2; exit 100; fi; '
    'for package in "${@: -2}"; do echo "Unpacking $package ..."; echo "Setting up $package ..."; done',
    "sudo": 'echo "sudo $1" >>"$LOG"; exec "$@"',
    "su": 'echo "su $1 $2" >>"$LOG"; exec bash -c "$3"',
}
SU_NOTE = "There is no sudo here, so su asks for root's password."
TOOLS = "bash", "sh", "env", "grep", "tr", "cat"


class InstallPackagesTest(unittest.TestCase):
    def install(self, *, sudo, fail=False):
        """The run of one install_packages as someone other than root, and the log of the stand-ins."""
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            (folder / "tools").mkdir()
            shutil.copy(ROOT / "tools" / "common.sh", folder / "tools")
            (folder / "tools" / "packages.txt").write_text(WANTED)
            bin_dir = folder / "bin"
            bin_dir.mkdir()
            for tool in TOOLS:
                (bin_dir / tool).symlink_to(shutil.which(tool))
            for name, body in STAND_INS.items():
                if name != "sudo" or sudo:
                    (bin_dir / name).write_text(f"#!{shutil.which('bash')}\n{body}\n")
                    (bin_dir / name).chmod(0o755)
            log = folder / "log"
            log.touch()
            folder.chmod(0o777)
            log.chmod(0o666)
            nobody = [shutil.which("setpriv"), "--reuid=65534", "--regid=65534", "--clear-groups"]
            as_someone = nobody if os.geteuid() == 0 else []
            environment = {"PATH": str(bin_dir), "JOBS": "1", "LOG": str(log), "INSTALLED": " ".join(INSTALLED)}
            if fail:
                environment["FAIL"] = "1"
            script = "source tools/common.sh; install_packages"
            run = subprocess.run([*as_someone, shutil.which("bash"), "-euc", script], cwd=folder, env=environment,
                                 capture_output=True, text=True, timeout=60)
            return run, [line for line in log.read_text().splitlines() if not line.startswith("dpkg-query")]

    def test_installs_only_what_is_missing_through_sudo_or_else_su(self):
        install = "apt-get install -y -qq --no-install-recommends xvfb xdotool (noninteractive)"
        cases = {
            True: (["sudo sh", "apt-get update -qq ()", install], []),
            False: (["su root -c", "apt-get update -qq ()", install], [SU_NOTE]),
        }
        for sudo, (expected, notes) in cases.items():
            with self.subTest(sudo=sudo):
                run, log = self.install(sudo=sudo)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertEqual(log, expected)
                # dpkg's account of each package stays back: the install says only what it installs.
                self.assertEqual(run.stdout, "")
                self.assertEqual(run.stderr.splitlines(), ["Installing: xvfb xdotool", *notes])

    def test_a_failed_install_says_what_apt_said_and_fails(self):
        for sudo in True, False:
            with self.subTest(sudo=sudo):
                run, _ = self.install(sudo=sudo, fail=True)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("E: Unable to locate package xdotool", run.stderr)
                self.assertNotIn("Unpacking", run.stderr + run.stdout)
