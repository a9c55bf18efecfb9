#!/usr/bin/env bash
# Private Firebird configuration folders for the suite.
#
#   fbenv.sh prepare DIR [UDR_DIR]      make DIR a Firebird root (embedded use, SuperClassic)
#                                       (UDR_DIR: the folder of our UDR modules); embedded
#                                       use keeps the engine's own lock folder, one per
#                                       machine, whichever root a program reads
#   fbenv.sh server-start DIR PORT [UDR_DIR] start a private server on 127.0.0.1:PORT from DIR
#                                       (SYSDBA password from $ISC_PASSWORD, default masterkey)
#   fbenv.sh server-stop DIR [--check]  stop that server (--check: fail, showing its
#                                       output, if it had already ended)
#
# The Debian package's own configuration is never changed: DIR gets links to the
# engine's plug-ins, intl and messages and a firebird.conf of its own. Only a private
# server has a lock folder of its own (DIR/lock): it opens only its own databases.
set -euo pipefail
# An exported FIREBIRD_LOCK would give the tools run here a lock folder of their own for
# files that the programs open with the engine's (see db/create.sh); only the private
# server below is given its own, explicitly.
unset FIREBIRD_LOCK

FB_HOME=${FB_HOME:-/usr/lib/x86_64-linux-gnu/firebird/3.0}
FB_SECURITY=${FB_SECURITY:-/var/lib/firebird/3.0/system/security3.fdb}

prepare() {
    local dir=$1 udr=${2:-}
    mkdir -p "$dir/plugins" "$dir/log"
    chmod 700 "$dir"
    local f
    for f in "$FB_HOME"/plugins/*.so; do ln -sfn "$f" "$dir/plugins/$(basename "$f")"; done
    # Our own UDR modules: the folder the build writes them to, or an empty one. The
    # engine is given the folder itself: it refuses a module reached through a link.
    rm -rf "$dir/plugins/udr"
    if [ -n "$udr" ]; then
        mkdir -p "$udr"
        udr=$(cd "$udr" && pwd -P)
    else
        udr=$dir/plugins/udr
        mkdir -p "$udr"
    fi
    ln -sfn "$FB_HOME/intl" "$dir/intl"
    ln -sfn "$FB_HOME/lib" "$dir/lib"
    ln -sfn "$FB_HOME/firebird.msg" "$dir/firebird.msg"
    cat > "$dir/plugins.conf" <<CONF
Plugin = UDR {
	Module = \$(dir_plugins)/udr_engine
	Config = UDR_config
}
Config = UDR_config {
	path = $udr
}
CONF
    [ -f "$dir/security3.fdb" ] || install -m 600 "$FB_SECURITY" "$dir/security3.fdb"
    cat > "$dir/databases.conf" <<CONF
security.db = $dir/security3.fdb
CONF
    write_conf "$dir" ""
}

write_conf() {
    local dir=$1 port=$2
    {
        echo "ServerMode = SuperClassic"
        echo "SecurityDatabase = $dir/security3.fdb"
        echo "UserManager = Srp"
        echo "AuthServer = Srp"
        echo "AuthClient = Srp, Legacy_Auth"
        echo "WireCrypt = Enabled"
        echo "RemoteBindAddress = 127.0.0.1"
        echo "RemoteAuxPort = 0"
        echo "IpcName = tarvik_$(echo "$dir" | md5sum | cut -c1-8)"
        echo "DatabaseAccess = Full"
        echo "UdfAccess = None"
        echo "ExternalFileAccess = None"
        [ -n "$port" ] && echo "RemoteServicePort = $port"
        true
    } > "$dir/firebird.conf"
}

server_start() {
    local dir=$1 port=$2 pass=${ISC_PASSWORD:-masterkey} udr=${3:-}
    server_stop "$dir"
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        echo "port $port is taken by another process; choose another port" >&2
        return 1
    fi
    prepare "$dir" "$udr"
    write_conf "$dir" "$port"
    mkdir -p "$dir/lock"
    chmod 700 "$dir/lock"
    # The SYSDBA password of the private security database, set through embedded access.
    echo "create or alter user SYSDBA password '$pass' using plugin Srp; commit;" |
        FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock isql-fb -q "$dir/security3.fdb" -user SYSDBA >/dev/null
    FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock nohup /usr/sbin/firebird </dev/null >"$dir/log/server.out" 2>&1 &
    echo $! > "$dir/server.pid"
    local i
    for i in $(seq 1 300); do
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then return 0; fi
        sleep 0.1
    done
    echo "firebird server did not start on port $port" >&2
    cat "$dir/log/server.out" >&2 || true
    return 1
}

# A process that has ended but is not yet reaped still answers kill -0.
running() {
    [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

server_stop() {
    local dir=$1 check=${2:-}
    if [ -f "$dir/server.pid" ]; then
        local pid
        pid=$(cat "$dir/server.pid")
        if [ "$check" = --check ] && ! running "$pid"; then
            rm -f "$dir/server.pid"
            echo "the private firebird server (pid $pid) had ended before the tests were done; its output:" >&2
            cat "$dir/log/server.out" >&2 || true
            return 1
        fi
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
        rm -f "$dir/server.pid"
    fi
}

cmd=${1:-}; shift || true
case "$cmd" in
    prepare) prepare "$@" ;;
    server-start) server_start "$@" ;;
    server-stop) server_stop "$@" ;;
    *) echo "usage: $0 prepare DIR [UDR_DIR] | server-start DIR PORT [UDR_DIR] | server-stop DIR [--check]" >&2; exit 2 ;;
esac
