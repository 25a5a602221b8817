"""The address that lets players share pictures, and the picture that stands in for its QR code."""

import zipfile

from .. import route
from . import web_service

CODE_PATH = "/share/code.png"


@web_service.configure
def offer_sharing(sandbox, parameters):
    parameters["shareappurl"] = sandbox.web.url + "/share/"
    parameters["shareappqrcodeimageurl"] = sandbox.web.url + CODE_PATH


@route(CODE_PATH)
def code(request):
    with zipfile.ZipFile(request.sandbox.content / "plain/uitexture/share/icon") as bundle:
        return bundle.read("icon.png")
