#!/usr/bin/env python3
"""clang-tidy over the project's own code, with the checks of .clang-tidy; fails on a finding.

    tools/tidy.py BUILD_DIR [-j JOBS] [PATH_PART ...]

BUILD_DIR is a built preset (its generated sources are needed); PATH_PART limits the run to the
files whose path contains one of them. clang-tidy 16, the compiler's version, runs the analyzer
and bugprone checks; clang-tidy 19 (also from Debian 12) runs the coroutine checks, because 16
lacks cppcoreguidelines-avoid-capturing-lambda-coroutines and its reference check takes every
lambda with a reference parameter written inside a coroutine for a coroutine. Prints each
finding, the count per check, the wall time and the slowest files.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
FOLDERS = ("src", "tests", "bench", "tools")
# Each tool, its arguments, and whether it reads the build's precompiled headers. Each tool
# takes the checks of .clang-tidy (a folder's own file may leave some out) less the other's.
# The compiler's own warnings are the build's business: clang 19 has some that 16 has not.
RUNS = [
    ("clang-tidy-16", ["--checks=-cppcoreguidelines-*"], True),
    ("clang-tidy-19", ["--checks=-clang-analyzer-*,-bugprone-*", "--extra-arg=-Wno-everything"],
     False),
]
DIAGNOSTIC = re.compile(r"^(/[^:\n]+):(\d+):(\d+): (?:warning|error): (.*?) \[([\w.,-]+)\]$",
                        re.MULTILINE)


def own_files(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    build = os.path.abspath(build_dir) + os.sep
    return [e for e in entries
            if any(e["file"].startswith(os.path.join(ROOT, d) + os.sep) for d in FOLDERS)
            and not e["file"].startswith(build)]


def without_pch(entry):
    """The entry with its precompiled header read as text: only the compiler that made it reads
    the binary form."""
    command = re.sub(r"-Xclang -include-pch -Xclang \S+ ", "", entry["command"])
    command = command.replace("-Winvalid-pch ", "").replace("-Xclang -fno-pch-timestamp ", "")
    return dict(entry, command=command)


def write_database(folder, entries):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump(entries, f)


def run_one(tool, arguments, database, path):
    started = time.monotonic()
    result = subprocess.run([tool, "-p", database, "--quiet", *arguments, path],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return tool, path, result.returncode, result.stdout, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    parser.add_argument("parts", nargs="*")
    args = parser.parse_args()

    entries = own_files(args.build_dir)
    if args.parts:
        entries = [e for e in entries if any(p in e["file"] for p in args.parts)]
    tidy_dir = os.path.join(os.path.abspath(args.build_dir), "tidy")
    write_database(os.path.join(tidy_dir, "pch"), entries)
    write_database(os.path.join(tidy_dir, "text"), [without_pch(e) for e in entries])
    # The largest files first: the run ends when its slowest file does.
    files = sorted({e["file"] for e in entries}, key=os.path.getsize, reverse=True)

    started = time.monotonic()
    findings, failures, times = set(), [], []
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [pool.submit(run_one, tool, checks,
                            os.path.join(tidy_dir, "pch" if pch else "text"), path)
                for path in files for tool, checks, pch in RUNS]
        for job in concurrent.futures.as_completed(jobs):
            tool, path, code, output, seconds = job.result()
            times.append((seconds, tool, path))
            found = DIAGNOSTIC.findall(output)
            # The analyzer follows QPointer's and QSharedPointer's reference counts into Qt's
            # headers and, not seeing that the count is shared, reports a use after free there;
            # it takes the slot objects that connect() and QTimer::singleShot hand to Qt for
            # leaks the same way. A fault of ours is reported in our own files.
            ours = [f for f in found if f[0].startswith(ROOT + os.sep)]
            findings.update((os.path.relpath(f[0], ROOT), int(f[1]), int(f[2]), f[3],
                             f[4].replace(",-warnings-as-errors", "")) for f in ours)
            if code != 0 and not found:
                failures.append(f"{tool} failed on {path}:\n{output[-2000:]}")

    for path, line, column, message, check in sorted(findings):
        print(f"{path}:{line}:{column}: {message} [{check}]")
    counts = {}
    for finding in findings:
        counts[finding[4]] = counts.get(finding[4], 0) + 1
    for check, count in sorted(counts.items(), key=lambda c: -c[1]):
        print(f"tidy: {count} {check}")
    for failure in failures:
        print(failure)
    print(f"tidy: {len(files)} files in {time.monotonic() - started:.0f} s with {args.jobs} jobs; "
          "slowest: " + ", ".join(f"{os.path.relpath(p, ROOT)} ({t:.0f} s, {tool})"
                                  for t, tool, p in sorted(times, reverse=True)[:3]))
    return 1 if findings or failures else 0


if __name__ == "__main__":
    sys.exit(main())
