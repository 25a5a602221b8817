"""Low-poly figures from one line of text each. Space is glTF's: y up, a figure faces +z and its left is +x."""
