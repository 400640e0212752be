#!/usr/bin/env bash
# Builds the Debian package from ./build and checks it: the files it must hold
# (dpkg-deb -c), the dependencies it declares (dpkg-deb -I), and the packaged
# velmora-newdb, run from an extracted copy, making a demonstration database
# that the schema tests accept. Run by scripts/test.sh after the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

deb="$(scripts/package.sh)"
echo "pacote: $deb"
failed=0
fail() {
  echo "  FALHOU: $*" >&2
  failed=1
}

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
while read -r path; do
  [ -n "$path" ] || continue
  grep -qxF "$path" <<<"$contents" || fail "falta $path"
done <build/packaging/package-contents.txt

# The names of the declared dependencies, one a line, without their versions.
depends="$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
expected="$(sed 's/ .*//' build/packaging/package-depends.txt)"
for name in $expected libqt6widgets6 libqt6printsupport6 libfbclient2 firebird3.0-server-core libcups2 \
  libxlsxwriter4 qt6-translations-l10n; do
  grep -qxF "$name" <<<"$depends" || fail "dependência ausente: $name"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/velmora-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/demo"
if ! "$work/root/usr/bin/velmora-newdb" --demo "$work/demo/vd.fdb"; then
  fail "o velmora-newdb do pacote não criou o banco de demonstração"
elif ! VELMORA_TEST_DATABASE="$work/demo/vd.fdb" QT_QPA_PLATFORM=offscreen \
  build/tests/test_db --gtest_brief=1 --gtest_filter='NewDatabaseCatalogue.*'; then
  fail "o banco feito pelo velmora-newdb do pacote não passou na conferência do esquema"
fi
[ "$("$work/root/usr/bin/velmora-newdb" --version)" = "$(build/src/velmora-newdb --version)" ] ||
  fail "o velmora-newdb do pacote diz outra versão"

if [ "$failed" -ne 0 ]; then
  echo "conferência do pacote: falhou" >&2
  exit 1
fi
echo "conferência do pacote: ok"
