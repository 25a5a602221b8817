"""The web service: channel list, configuration, login check, server lists, server status, login and reports.

Tests shape its answers through `sandbox[Service]` and the attributes of `sandbox.servers[id]`. The login key and
the passes that it hands out are kept, so that a client still in the game logs in again after a restart; of a pass
only its digest is written down.
"""

import hashlib
import secrets
from dataclasses import dataclass, field

from .. import Hook, kept, route, xml
from . import login, vip

SDK_CHANNEL = 1
CHANNEL = 10
PLATFORM = 2
RESOURCE_VERSION = 24258
TIME_FORMAT = "%Y-%m-%d %H:%M:%S"
SDK_WITHOUT_CHECK = "beta"

SUCCESS = 0
REFUSED = -2
BANNED = -11
NO_ROLE = -20
ROLE_ONLINE = -21


@dataclass
class Service:
    config: dict = field(default_factory=dict)  # parameters that replace the usual ones; None leaves one out
    testers: set = field(default_factory=set)  # accounts that may enter closed servers
    banned: set = field(default_factory=set)


PASSES_KEPT = 4  # an account's games, each holding the pass of its own check


@kept("logins")
class Logins:
    passes: dict[str, list[str]] = field(default_factory=dict)  # account -> digests of its last checks' passes
    login_key: str = field(default_factory=lambda: secrets.token_hex(8))


def _digest(secret):
    return hashlib.sha256(secret.encode()).hexdigest()


configure = Hook()  # (sandbox, parameters): a feature adds its own parameters to the configuration


def _now(sandbox):
    return sandbox.clock.local().strftime(TIME_FORMAT)


def _login_url(sandbox):
    return sandbox.web.url + "/login/{0}"


def _server_element(server, **more):
    return xml("server", id=server.id, name=server.name, status=server.status, run=int(server.running),
               hot=int(server.hot), new=int(server.new), opendate=server.opens.strftime("%Y-%m-%d"),
               opentime=server.opens.strftime("%H:%M:%S"), loginurl=_login_url(server.sandbox), **more)


def _chosen_server(request):
    wanted = request.params.get("server")
    return next((server for server in request.sandbox.servers.values() if str(server.id) == wanted), None)


@route("/channel/list")
def channel_list(request):
    return xml("channels", xml("channel", sdkid=SDK_CHANNEL, appid=0, localid=CHANNEL, platformid=PLATFORM))


@route("/channel/config", "/gameconfig.php")
def configuration(request):
    sandbox = request.sandbox
    base, server = sandbox.web.url, sandbox.servers[1]
    parameters = {"platform": PLATFORM, "resversion": RESOURCE_VERSION, "resbaseurl": base + "/res/",
                  "serverid": server.id, "servername": server.name, "serverloginurl": _login_url(sandbox),
                  "serverlisturl": base + "/serverlist.php?plat={0}"}
    configure.run(sandbox, parameters)
    parameters |= sandbox[Service].config
    return xml("config", *(xml("param", id=key, value=value) for key, value in parameters.items() if value is not None))


@route("/checksdk.php")
def check_login(request):
    sandbox, account = request.sandbox, request.params.get("username")
    if not account or not request.params.get("token"):
        return xml("result", xml("code", REFUSED))
    secret = secrets.token_hex(16)
    held = sandbox[Logins].passes.setdefault(account, [])
    held[:] = [*held[-(PASSES_KEPT - 1):], _digest(secret)]
    sandbox.keep()
    return xml("result", xml("code", SUCCESS), xml("server", istest=int(account in sandbox[Service].testers),
                                                   checktime=int(request.sandbox.clock.now()), **{"pass": secret}))


@route("/serverlist.php")
def server_list(request):
    servers = request.sandbox.servers.values()
    return xml("serverlist", xml("servergroup", *map(_server_element, servers), index=1, name="仙域一区", status=1),
               time=_now(request.sandbox))


@route("/user/serverlist")
def recent_servers(request):
    sandbox, latest = request.sandbox, {}
    for character in sandbox.characters.find(account=request.params.get("username")):
        latest[character.server] = max(latest.get(character.server, ""), character[login.Visits].last_login)
    return xml("serverlist", *(_server_element(sandbox.servers[server], logintime=moment)
                               for server, moment in latest.items() if moment), time=_now(sandbox))


@route("/user/serverstatus")
def server_status(request):
    sandbox, server = request.sandbox, _chosen_server(request)
    found = [_server_element(server, logintime=int(sandbox.clock.now()), loginkey=sandbox[Logins].login_key)] \
        if server else []
    sandbox.keep()
    return xml("result", *found, time=_now(sandbox), errno=0)


@route("/login/*")
def log_in(request):
    sandbox, form, server = request.sandbox, request.params, _chosen_server(request)
    logins, account = sandbox[Logins], form.get("username")
    checked = form.get("sdk") == SDK_WITHOUT_CHECK or _digest(form.get("pass", "")) in logins.passes.get(account, [])
    if not (server and account and checked and form.get("loginkey") == logins.login_key):
        return xml("result", xml("code", REFUSED), xml("message", "登录验证未通过"))
    if account in sandbox[Service].banned:
        return xml("result", xml("code", BANNED))

    roles = login.roles_of(sandbox, account, server.id)
    if form.get("role_channel_code"):
        roles = [role for role in roles if str(role.channel) == form["role_channel_code"]]
    if not roles and not form.get("rolename"):
        return xml("result", xml("code", NO_ROLE))
    return xml("result", xml("code", ROLE_ONLINE if any(map(sandbox.session_of, roles)) else SUCCESS),
               xml("server", host=server.host, port=server.port, verify=login.admit(server, account)),
               *(xml("role", channelid=role.channel, name=role.name, level=login.level_of(role),
                     vip=vip.level_of(sandbox.db, role[vip.Vip].growth), prof=role.profession) for role in roles))


@route("/oss.php", "/user/login", "/user/create")
def report(request):
    """Telemetry is only kept in `sandbox.web.history`; the client's other requests queue behind it."""
    return "ok"
