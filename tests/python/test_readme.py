"""The README's Python example runs and prints what its comments say."""

import contextlib
import io
import os
import re

README = os.path.join(os.path.dirname(__file__), "..", "..", "README.md")


def test_readme_example_prints_its_comments():
    text = open(README).read()
    code = re.search(r"PYTHONPATH=build/python /usr/bin/python3 -c '\n(.*?)'\n", text, re.S).group(1)
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        exec(compile(code, "README.md", "exec"), {})
    lines = printed.getvalue().splitlines()
    comments = [line.split("# ")[1].split(":")[0] for line in code.splitlines() if "# " in line]
    assert len(comments) == 4 and lines[:4] == comments
    import vxkit
    assert lines[4] == vxkit.library_version
