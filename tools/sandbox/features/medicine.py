"""The cool-downs of medicine and of the life bank, which the client follows to know when to use either."""

from .. import action

ACTION_BLOOD_CD = 133


@action(ACTION_BLOOD_CD)
def report(session, request=None):
    session.send_action(ACTION_BLOOD_CD, 0, 0)
