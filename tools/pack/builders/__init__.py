"""One module for each kind of content, found by folder. Each has `plan(content)`, which yields Recipes."""
