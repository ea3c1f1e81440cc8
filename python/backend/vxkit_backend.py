"""The build backend of pyproject.toml: configures and builds the tree with CMake, installs the
library and the binding into a staging directory and zips the package into a wheel.

The wheel holds the vxkit package with libvxkit beside the extension module (its run path is $ORIGIN),
the type stubs and py.typed; the C++ headers, the command-line tool and the CMake files stay out.
"""

import base64
import hashlib
import os
import re
import shutil
import subprocess
import sys
import sysconfig
import tarfile
import tempfile
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NAME = "vxkit"
SUMMARY = "Bit-reproducible element-wise operations of libvxkit as numpy ufuncs"


def _version():
    with open(os.path.join(ROOT, "CMakeLists.txt")) as f:
        match = re.search(r"project\(\s*vxkit\s+VERSION\s+([0-9.]+)", f.read())
    if not match:
        raise RuntimeError("no project version in CMakeLists.txt")
    return match.group(1)


def _tag():
    interpreter = f"cp{sys.version_info[0]}{sys.version_info[1]}"
    platform = re.sub(r"[-.]", "_", sysconfig.get_platform())
    return f"{interpreter}-{interpreter}{sys.abiflags}-{platform}"


def _dist_info(directory):
    """Writes the dist-info directory's METADATA and WHEEL into directory; returns its name."""
    name = f"{NAME}-{_version()}.dist-info"
    os.makedirs(os.path.join(directory, name), exist_ok=True)
    metadata = (f"Metadata-Version: 2.1\nName: {NAME}\nVersion: {_version()}\nSummary: {SUMMARY}\n"
                "Requires-Python: >=3.9\nRequires-Dist: numpy\n")
    wheel = f"Wheel-Version: 1.0\nGenerator: vxkit_backend\nRoot-Is-Purelib: false\nTag: {_tag()}\n"
    for file, text in (("METADATA", metadata), ("WHEEL", wheel)):
        with open(os.path.join(directory, name, file), "w") as f:
            f.write(text)
    return name


def _target_environment():
    """The environment with pip's isolated build overlay taken off PYTHONPATH: the binding is built
    against the numpy of the interpreter that will import it, which the overlay hides."""
    env = dict(os.environ)
    paths = [p for p in env.get("PYTHONPATH", "").split(os.pathsep) if p and "pip-build-env" not in p]
    if paths:
        env["PYTHONPATH"] = os.pathsep.join(paths)
    else:
        env.pop("PYTHONPATH", None)
    return env


def _run(command, log):
    log.write("$ " + " ".join(command) + "\n")
    log.flush()
    subprocess.run(command, check=True, stdout=log, stderr=subprocess.STDOUT, env=_target_environment())


def _build(settings, stage):
    """Builds the tree (in stage/build unless settings name a build directory) and installs the
    package into stage/wheel/vxkit."""
    build_dir = settings.get("build-dir") or os.path.join(stage, "build")
    jobs = settings.get("jobs") or os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or "4"
    cmake = shutil.which("cmake")
    if cmake is None:
        raise RuntimeError("vxkit needs CMake (3.25 or later) and a C++17 compiler to build")
    configure = [cmake, "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release", "-DVXKIT_BUILD_TESTS=OFF",
                 "-DVXKIT_BUILD_BENCH=OFF", "-DVXKIT_BUILD_TOOLS=OFF", f"-DPython3_EXECUTABLE={sys.executable}",
                 # The package directory and the library directory are one: the module finds the
                 # library beside itself.
                 "-DVXKIT_PYTHON_INSTALL_DIR=wheel", "-DCMAKE_INSTALL_LIBDIR=wheel/vxkit"]
    if shutil.which("ninja") and not os.path.exists(os.path.join(build_dir, "CMakeCache.txt")):
        configure += ["-G", "Ninja"]
    log_path = os.path.join(build_dir, "pip-build.log")
    os.makedirs(build_dir, exist_ok=True)
    with open(log_path, "a") as log:
        try:
            _run(configure, log)
            _run([cmake, "--build", build_dir, "--parallel", str(jobs)], log)
            _run([cmake, "--install", build_dir, "--prefix", stage], log)
        except subprocess.CalledProcessError:
            _show(log_path)
            raise
    package = os.path.join(stage, "wheel", NAME)
    if not os.path.exists(os.path.join(package, "__init__.py")) or not any(
            f.startswith("_vxkit") for f in os.listdir(package)):
        _show(log_path)
        raise RuntimeError("the Python binding was not built (pybind11, numpy or the Python headers "
                           f"missing for {sys.executable}?)")
    return package


def _show(log_path):
    with open(log_path) as f:
        sys.stderr.write(f.read()[-20000:])


def _wheel_files(package):
    """(archive name, path) of the package's files: the soname file of the library, no symlinks."""
    for directory, dirs, files in os.walk(package):
        if directory == package:  # the library's CMake and pkg-config files, installed beside it
            dirs[:] = [d for d in dirs if d not in ("cmake", "pkgconfig", "__pycache__")]
        for file in sorted(files):
            path = os.path.join(directory, file)
            if os.path.islink(path) or file.endswith(".pyc"):
                continue
            yield os.path.join(NAME, os.path.relpath(path, package)), path


def _record_line(name, data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return f"{name},sha256={digest},{len(data)}"


def _soname_copy(package):
    """The library's soname file (libvxkit.so.1) as a real file; the other names are links."""
    for file in os.listdir(package):
        path = os.path.join(package, file)
        if re.fullmatch(r"libvxkit\.so\.\d+", file) and os.path.islink(path):
            target = os.path.realpath(path)
            os.remove(path)
            shutil.copy2(target, path)
    for file in os.listdir(package):
        path = os.path.join(package, file)
        if file.startswith("libvxkit.so") and not re.fullmatch(r"libvxkit\.so\.\d+", file):
            os.remove(path)


# PEP 517 hooks.

def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    return _dist_info(metadata_directory)


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    settings = dict(config_settings or {})
    with tempfile.TemporaryDirectory(prefix="vxkit-stage-") as stage:
        package = _build(settings, stage)
        _soname_copy(package)
        info = _dist_info(stage)
        wheel_name = f"{NAME}-{_version()}-{_tag()}.whl"
        records = []
        with zipfile.ZipFile(os.path.join(wheel_directory, wheel_name), "w", zipfile.ZIP_DEFLATED) as whl:
            entries = list(_wheel_files(package))
            entries += [(f"{info}/{f}", os.path.join(stage, info, f)) for f in ("METADATA", "WHEEL")]
            for name, path in entries:
                with open(path, "rb") as f:
                    data = f.read()
                info_ = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
                info_.external_attr = (os.stat(path).st_mode & 0o777) << 16
                info_.compress_type = zipfile.ZIP_DEFLATED
                whl.writestr(info_, data)
                records.append(_record_line(name, data))
            records.append(f"{info}/RECORD,,")
            whl.writestr(f"{info}/RECORD", "\n".join(records) + "\n")
    return wheel_name


def build_sdist(sdist_directory, config_settings=None):
    """The files git tracks (or, outside a checkout, the tree without build directories)."""
    base = f"{NAME}-{_version()}"
    try:
        listed = subprocess.run(["git", "-C", ROOT, "ls-files", "-z"], check=True, capture_output=True).stdout
        files = [f for f in listed.decode().split("\0") if f and os.path.isfile(os.path.join(ROOT, f))]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for directory, dirs, names in os.walk(ROOT):
            dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")]
            files += [os.path.relpath(os.path.join(directory, n), ROOT) for n in names]
    name = f"{base}.tar.gz"
    with tarfile.open(os.path.join(sdist_directory, name), "w:gz", format=tarfile.PAX_FORMAT) as tar:
        for f in sorted(files):
            tar.add(os.path.join(ROOT, f), arcname=f"{base}/{f}", recursive=False)
        with tempfile.TemporaryDirectory() as tmp:
            info = _dist_info(tmp)
            tar.add(os.path.join(tmp, info, "METADATA"), arcname=f"{base}/PKG-INFO")
    return name
