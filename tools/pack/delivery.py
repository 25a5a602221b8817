"""How each file reaches the player (content/delivery.txt), and the lists that tell the client."""

import enum
import fnmatch
import re

from . import database, forms

VERSION_LIST = "reslist_server_client.db"
NAME_LIST = "res_name"


class Route(enum.Enum):
    """The values are those of the version list's column "type2"."""

    SHIPPED = -1  # only in the app package, as it is; not listed
    DEMAND = 0  # downloaded when first asked for
    PACKAGED = 1  # served, and a copy is in the app package
    STARTUP = 2  # downloaded at start
    LOW = 3  # on demand, behind everything else


class Delivery:
    def __init__(self, content):
        self.version = 1
        self._rules = []
        routes = {route.name.lower(): route for route in Route}
        for record in content.records("delivery.txt"):
            if record.word(0, "a rule") == "version":
                self.version = record.convert(record.word(1, "the version"), int, "version")
            else:
                route = record.pick(record.words[0], routes, "rule")
                record.word(1, "a pattern")
                pattern = re.compile("|".join(map(fnmatch.translate, record.words[1:])))
                self._rules.append((pattern, route, record.text("as", None)))
            record.finish()

    def route(self, url):
        """The route of a url, and its name in the app package (None when it is not there)."""
        for pattern, route, name in self._rules:
            if pattern.match(url):
                if route is Route.SHIPPED or route is Route.PACKAGED and _is_database(url):
                    return route, name or url
                return route, "bundles/" + forms.md5(url.encode()).lower() if route is Route.PACKAGED else None
        return Route.DEMAND, None

    def outputs(self, url):
        """The files that a url becomes, relative to the output folder."""
        route, name = self.route(url)
        if route is Route.SHIPPED:
            return [f"plain/{url}", f"packaged/{name}"]
        return [f"plain/{url}", f"served/{url}"] + ([f"packaged/{name}"] if name else [])

    def render(self, url, plain, compressed):
        """The contents of `outputs(url)`."""
        route, _ = self.route(url)
        if route is Route.SHIPPED:
            return [plain, plain]
        if route is Route.PACKAGED:
            return [plain, compressed, compressed if _is_database(url) else forms.scramble(plain)]
        return [plain, compressed]

    def lists(self, files):
        """The version list and the package's name list, as {output: bytes}, for {url: its size and md5s}."""
        versions, names = [], []
        for url, facts in sorted(files.items()):
            route, name = self.route(url)
            if route is not Route.SHIPPED:
                versions.append({"id": url, "version": self.version, "type2": route.value, **facts})
            if route is Route.PACKAGED:
                names.append({"id": url, "name": name})
        columns = {"id": "text", "version": "int", "type": "int", "type2": "int", "size": "int", "md5": "text",
                   "datamd5": "text", "hide": "int"}
        version_list = database.serialize([database.Table("t_res_version", columns, versions)])
        name_list = database.serialize([database.Table("t_res_name", {"id": "text", "name": "text"}, names)])
        return {f"plain/{VERSION_LIST}": version_list, f"served/{VERSION_LIST}": forms.compress(version_list),
                f"packaged/{NAME_LIST}": name_list}


def _is_database(url):
    return url.endswith(".db")
